/*
 * Plays sounds through the runtime against a recording backend and checks channel states, played
 * paths, host log and reports. A channel finishes in two steps here: the backend marks its id
 * complete, then the runtime is told that id. Stopping goes through the channel itself or through
 * the runtime for all of them. The order of the host log matters, since it is compared as a whole
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"

namespace {

using runtimetest::World;

const std::filesystem::path kAssets = std::filesystem::path(VOLUME8_TEST_DATA) / "loader/assets";
// Relative to kAssets: the backend receives the joined path, while url() and the host log keep
// this relative form.
const std::string kBeep = "Volume8/Sounds/beep.mp3";

TEST(Sound, PlaysAndCompletesOnDemand) {
    World w(kAssets);
    auto sound = w.runtime.loadSound(kBeep);
    EXPECT_EQ(sound->url(), kBeep);
    auto first = sound->play();
    auto second = sound->play();
    int completes = 0;
    first->addListener(rt::events::kSoundComplete, [&](rt::Event& e) {
        ++completes;
        EXPECT_EQ(e.target(), first.get());
    });
    EXPECT_EQ(w.sound.played(),
              (std::vector<std::filesystem::path>{kAssets / kBeep, kAssets / kBeep}));
    EXPECT_TRUE(first->playing());
    EXPECT_EQ(w.runtime.playingChannels(),
              (std::vector<std::shared_ptr<rt::SoundChannel>>{first, second}));

    // A copy taken while both channels are active, so ids[1] can still be used after its channel
    // has stopped. ids[0] belongs to the first play.
    const auto ids = w.sound.active();
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_TRUE(w.sound.complete(ids[0]));
    w.runtime.soundFinished(ids[0]);
    w.runtime.soundFinished(ids[0]);  // stale: dropped
    w.runtime.soundFinished(999);     // unknown: dropped
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(first->playing());
    EXPECT_TRUE(second->playing());

    // The second stop must add nothing: the log below holds one soundStopped for two calls.
    second->stop();
    second->stop();
    w.runtime.soundFinished(ids[1]);  // a stopped channel never completes
    EXPECT_FALSE(second->playing());
    EXPECT_TRUE(w.sound.active().empty());
    EXPECT_EQ(w.host.log,
              (std::vector<std::string>{"soundStarted " + kBeep, "soundStarted " + kBeep,
                                        "soundCompleted " + kBeep, "soundStopped " + kBeep}));
}

TEST(Sound, MissingOrRefusedFilesAreSilent) {
    struct Case {
        const char* what;
        std::string url;
        std::vector<std::string> reports;
        // Counted over the two plays below: a refused path is traced twice but reported once.
        std::size_t traces;
    };
    const Case cases[] = {
        {"missing", "Volume8/Sounds/none.mp3", {"cannot open sound Volume8/Sounds/none.mp3"}, 0},
        // A damaged tree: reported once, where whoever installed it sees it.
        {"outside the root", "../x.mp3", {"refused path ../x.mp3: outside the asset root"}, 2},
        {"absolute",
         kAssets.string() + "/Volume8/Sounds/beep.mp3",
         {"refused path " + kAssets.string() + "/Volume8/Sounds/beep.mp3: outside the asset root"},
         2},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so reports and traces start empty.
        World w(kAssets);
        auto sound = w.runtime.loadSound(c.url);
        auto a = sound->play();
        auto b = sound->play();
        EXPECT_FALSE(a->playing()) << c.what;
        // Stopping a channel that never started must not log a stop.
        a->stop();
        EXPECT_TRUE(w.sound.played().empty()) << c.what;
        EXPECT_TRUE(w.runtime.playingChannels().empty()) << c.what;
        EXPECT_EQ(w.host.reports, c.reports) << c.what;
        EXPECT_EQ(w.host.traces.size(), c.traces) << c.what;
        EXPECT_TRUE(w.host.log.empty()) << c.what;  // nothing started, nothing stopped
    }
}

TEST(Sound, StopAllAndLibrarySounds) {
    World w(kAssets);
    testsupport::ModuleBuilder b;
    b.Symbol("Root");
    b.Data().sounds["sond"] = kBeep;
    auto root = w.make(b, "Root");
    auto child = World::plain("code-made");
    root->addChild(child);
    auto library = w.runtime.librarySound(*child, "sond");  // found through the parent's module
    ASSERT_TRUE(library);
    EXPECT_EQ(library->url(), kBeep);
    EXPECT_EQ(w.runtime.librarySound(*root, "other"), nullptr);
    // A clip with neither a module nor a parent has nowhere to look, so the result is null.
    EXPECT_EQ(w.runtime.librarySound(*World::plain(), "sond"), nullptr);

    auto a = library->play();
    // One channel comes from the library and one from a direct load; stopAllSounds must reach
    // both, hence a stop count of 2.
    auto c = w.runtime.loadSound(kBeep)->play();
    w.runtime.stopAllSounds();
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(c->playing());
    EXPECT_EQ(w.sound.stopCount(), 2u);
    EXPECT_EQ(w.host.log.back(), "soundStopped " + kBeep);
    EXPECT_TRUE(w.runtime.playingChannels().empty());
}

}  // namespace
