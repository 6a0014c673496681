/*
 * Drives the SDL_mixer sound backend on SDL's dummy audio driver, with WAV files generated into a
 * temporary directory. A test starts sounds with play() and then calls pump(), which waits for SDL
 * events and asks the backend which channel has finished. When a test has installed a runtime,
 * pump() passes the finished id on to it, and its listeners fire from there. The base fixture
 * opens the audio before a test, while the derived one leaves it closed, so that sounds can be
 * asked for first. The last test loads the mixer library on its own, without a fixture.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/mixer_library.h"
#include "app/mixer_sound.h"
#include "runtime/runtime.h"
#include "support/StageScene.h"

namespace {

namespace fs = std::filesystem;

// Writes a 44-byte WAV header and 16-bit mono samples of a quiet sine. The sample count is cut to
// a whole number: 0.05 s at 22050 Hz gives 1102 samples and 2204 data bytes.
void writeWav(const fs::path& file, double seconds) {
    constexpr std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::int16_t> pcm(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        pcm[i] = static_cast<std::int16_t>(3000 * std::sin(i * 0.05));
    }
    std::ofstream out(file, std::ios::binary);
    // The bytes go out in the machine's own order, which is the order WAV uses on a little-endian
    // host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = samples * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the
    // data.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The length of the format fields from here up to the "data" tag.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second: one channel of 2-byte samples, so 44100. The next two fields are the bytes
    // per sample frame and the bits per sample.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

class Sound : public ::testing::Test {
  protected:
    // GoogleTest runs this once for a suite, so the derived fixture's suite runs it again and gets
    // the directory rebuilt. The driver has to be chosen before any test opens the audio.
    static void SetUpTestSuite() {
        // No sound card in CI; the dummy driver plays in real time, silently.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("volume8-sound-" + std::to_string(getpid()));
        fs::create_directories(dir_ / "snd");
        writeWav(dir_ / "snd/short.wav", 0.05);
        writeWav(dir_ / "snd/long.wav", 5);
        writeWav(dir_ / "snd/half.wav", 0.5);
        std::ofstream(dir_ / "snd/bad.mp3") << "not a sound at all";
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override { backend.open(); }

    // Runs the event loop's sound part for `ms`: every finished channel the backend hands out.
    std::vector<rt::ChannelId> pump(double ms, std::size_t stopAfter = SIZE_MAX) {
        std::vector<rt::ChannelId> finished;
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(ms);
        // Ends at the deadline or at `stopAfter` completions, so a test can allow a generous time
        // and still go on as soon as its sound is done.
        while (SDL_GetTicks64() < end && finished.size() < stopAfter) {
            SDL_Event event;
            // The short wait lets the loop look at the deadline again even when no event comes.
            if (SDL_WaitEventTimeout(&event, 10) && event.type == backend.eventType()) {
                lastEvent = event;
                // A zero id means the event no longer stands for a playing sound, so it is not
                // counted.
                if (rt::ChannelId id = backend.takeFinished(event)) {
                    finished.push_back(id);
                    if (runtime) {
                        runtime->soundFinished(id);
                    }
                }
            }
        }
        return finished;
    }

    static fs::path dir_;
    std::vector<std::string> reports;
    // Member order matters: the runtime is destroyed before the backend it was given, and the
    // backend before the list its callback writes to.
    app::MixerSoundBackend backend{[this](const std::string& l) { reports.push_back(l); },
                                   app::MixerSoundBackend::Opening::later};
    // The latest event of the backend's type, kept so that a test can hand it in a second time.
    SDL_Event lastEvent{};
    std::unique_ptr<rt::Runtime> runtime;
};
fs::path Sound::dir_;

TEST_F(Sound, OpensTheDummyDriverAndDecodesMp3) {
    EXPECT_TRUE(backend.available());
    EXPECT_EQ(backend.driver(), "dummy");
    EXPECT_TRUE(backend.decodesMp3());
    // The dummy driver is said once, in one line.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("dummy"), std::string::npos);
}

TEST_F(Sound, APlayedSoundCompletesOnce) {
    const rt::ChannelId id = backend.play(dir_ / "snd/short.wav");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(pump(3000, 1), std::vector<rt::ChannelId>{id});
    EXPECT_EQ(backend.takeFinished(lastEvent), 0u);  // the same event again is stale
    EXPECT_TRUE(pump(200).empty());
    EXPECT_EQ(backend.busyChannels(), 0);
}

TEST_F(Sound, APausedSoundHoldsUntilItIsResumed) {
    // SDL_mixer marks a channel paused with the time since SDL started, in ms: at 0 it would
    // not count. The launcher pauses long after its start; this test runs right after it.
    SDL_Delay(5);
    const rt::ChannelId id = backend.play(dir_ / "snd/half.wav");
    ASSERT_NE(id, 0u);
    backend.pause();
    EXPECT_TRUE(pump(1200).empty());  // more than twice its length
    // A paused channel still counts as busy.
    EXPECT_EQ(backend.busyChannels(), 1);
    backend.resume();
    EXPECT_EQ(pump(3000, 1), std::vector<rt::ChannelId>{id});

    // Paused, a sound asked for (here already decoded, so it starts at once) waits too.
    backend.pause();
    const rt::ChannelId again = backend.play(dir_ / "snd/half.wav");
    ASSERT_NE(again, 0u);
    EXPECT_TRUE(pump(1200).empty());
    backend.resume();
    EXPECT_EQ(pump(3000, 1), std::vector<rt::ChannelId>{again});
}

TEST_F(Sound, AStoppedSoundNeverCompletes) {
    const rt::ChannelId longId = backend.play(dir_ / "snd/long.wav");
    const rt::ChannelId shortId = backend.play(dir_ / "snd/short.wav");
    ASSERT_NE(longId, 0u);
    ASSERT_NE(shortId, 0u);
    EXPECT_NE(longId, shortId);
    backend.stop(longId);
    backend.stop(shortId);
    backend.stop(shortId);  // twice is harmless
    // Eight times the length of short.wav, so a completion that survived stop() would show up.
    // long.wav would still be running, and the busy count covers it.
    EXPECT_TRUE(pump(400).empty());
    EXPECT_EQ(backend.busyChannels(), 0);
}

TEST_F(Sound, TheRuntimeDeliversEachCompletionOnceAndNoneForAStoppedChannel) {
    testsupport::RecordingHost host;
    runtime = std::make_unique<rt::Runtime>(dir_, host, backend);
    int completed = 0;
    auto played = runtime->loadSound("snd/short.wav")->play();
    played->addListener(rt::events::kSoundComplete, [&](rt::Event&) { ++completed; });
    int stoppedCompleted = 0;
    auto stopped = runtime->loadSound("snd/short.wav")->play();
    stopped->addListener(rt::events::kSoundComplete, [&](rt::Event&) { ++stoppedCompleted; });
    stopped->stop();
    // No `stopAfter` here, so a second completion would be counted too.
    pump(1000);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(stoppedCompleted, 0);
    EXPECT_FALSE(played->playing());

    // stop-all halts what plays, and nothing completes afterwards.
    int afterStopAll = 0;
    auto again = runtime->loadSound("snd/long.wav")->play();
    again->addListener(rt::events::kSoundComplete, [&](rt::Event&) { ++afterStopAll; });
    runtime->stopAllSounds();
    // long.wav lasts 5 s, so a completion within this time could only come from the halt itself.
    pump(300);
    EXPECT_EQ(afterStopAll, 0);
    EXPECT_EQ(backend.busyChannels(), 0);
    // The runtime was given `host`, a local of this test, and as a fixture member it would
    // otherwise outlive it.
    runtime.reset();
}

TEST_F(Sound, FilesThatCannotPlayAreSilentAndReportedOnce) {
    // Drops the line about the dummy driver, so that the count below covers the failures alone.
    reports.clear();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(backend.play(dir_ / "snd/missing.mp3"), 0u);
        EXPECT_EQ(backend.play(dir_ / "snd/bad.mp3"), 0u);
    }
    // Four failed plays, two lines: a file is reported the first time and not the second.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("missing.mp3"), std::string::npos);
    EXPECT_NE(reports[1].find("bad.mp3"), std::string::npos);
    EXPECT_EQ(backend.busyChannels(), 0);
}

TEST_F(Sound, PlaysAnMp3ToItsEnd) {
    const fs::path mp3 = dir_ / "snd/tone.mp3";
    const std::string cmd = "lame --quiet '" + (dir_ / "snd/short.wav").string() + "' '" +
                            mp3.string() + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) {
        GTEST_SKIP() << "lame is not installed";
    }
    const rt::ChannelId id = backend.play(mp3);
    ASSERT_NE(id, 0u) << (reports.empty() ? "" : reports.back());
    EXPECT_EQ(pump(3000, 1), std::vector<rt::ChannelId>{id});
}

TEST_F(Sound, RunningOutOfChannelsIsReportedOnceAndRecovers) {
    reports.clear();
    std::vector<rt::ChannelId> ids;
    // Five-second sounds, so that no channel frees itself while the others are being filled.
    for (int i = 0; i < app::MixerSoundBackend::kChannels; ++i) {
        ids.push_back(backend.play(dir_ / "snd/long.wav"));
        ASSERT_NE(ids.back(), 0u) << i;
    }
    EXPECT_EQ(backend.play(dir_ / "snd/long.wav"), 0u);
    EXPECT_EQ(backend.play(dir_ / "snd/long.wav"), 0u);
    EXPECT_EQ(reports.size(), 1u);
    backend.stop(ids[3]);
    EXPECT_NE(backend.play(dir_ / "snd/short.wav"), 0u);
    for (rt::ChannelId id : ids) {
        // One of these ids was stopped above; stopping it again does nothing.
        backend.stop(id);
    }
}

// As the launcher does until a sound is asked for: sounds asked for before the audio opens.
class SoundOpenedLater : public Sound {
  protected:
    // Leaves the backend as constructed, with Opening::later; the test calls open() when it is
    // ready.
    void SetUp() override {}
};

TEST_F(SoundOpenedLater, ASoundAskedForBeforeTheAudioOpensStartsOnceItOpens) {
    EXPECT_FALSE(backend.waitsToOpen());
    const rt::ChannelId first = backend.play(dir_ / "snd/short.wav");
    EXPECT_TRUE(backend.waitsToOpen());
    const rt::ChannelId stopped = backend.play(dir_ / "snd/long.wav");
    const rt::ChannelId again = backend.play(dir_ / "snd/short.wav");
    ASSERT_NE(first, 0u);
    ASSERT_NE(again, 0u);
    EXPECT_NE(first, again);
    EXPECT_EQ(backend.play(dir_ / "snd/bad.mp3"), 0u);  // known at once, as when open
    backend.stop(stopped);
    EXPECT_FALSE(backend.available());
    // Waiting sounds count as busy: the two short ones, without the one just stopped.
    EXPECT_EQ(backend.busyChannels(), 2);
    EXPECT_TRUE(pump(200).empty());  // nothing plays before the audio opens

    backend.open();
    EXPECT_TRUE(backend.available());
    EXPECT_FALSE(backend.waitsToOpen());
    std::vector<rt::ChannelId> finished = pump(3000, 2);
    // The two sounds may end in either order. Sorted, they match only if the later request got the
    // larger id.
    std::sort(finished.begin(), finished.end());
    EXPECT_EQ(finished, (std::vector<rt::ChannelId>{first, again}));
    EXPECT_TRUE(pump(300).empty());  // not the stopped one
    // long.wav would still be playing had it started, so zero shows that the stop before opening
    // held.
    EXPECT_EQ(backend.busyChannels(), 0);
}

TEST_F(SoundOpenedLater, ASoundAskedForWhilePausedBeforeTheAudioOpensWaitsForTheResume) {
    SDL_Delay(5);  // see APausedSoundHoldsUntilItIsResumed
    backend.pause();
    const rt::ChannelId id = backend.play(dir_ / "snd/short.wav");
    ASSERT_NE(id, 0u);
    backend.open();
    EXPECT_TRUE(pump(600).empty());
    EXPECT_EQ(backend.busyChannels(), 1);
    backend.resume();
    EXPECT_EQ(pump(3000, 1), std::vector<rt::ChannelId>{id});
}

TEST(MixerLibrary, AMissingLibraryOrFunctionIsSaid) {
    struct Case {
        const char* soname;
        const char* said;
    };
    // The first name cannot be loaded at all. The second loads, but is SDL itself and not the
    // mixer, so the lookup of Mix_Init fails.
    for (const Case& c : {Case{"libvolume8-no-such-mixer.so.0", "libvolume8-no-such-mixer"},
                          Case{"libSDL2-2.0.so.0", "Mix_Init"}}) {
        std::string error;
        EXPECT_FALSE(app::MixerLibrary::load(error, c.soname).has_value()) << c.soname;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
    std::string error;
    // With no name given, the default library is loaded, so this part needs SDL_mixer on the
    // machine.
    const std::optional<app::MixerLibrary> mix = app::MixerLibrary::load(error);
    ASSERT_TRUE(mix.has_value()) << error;
    EXPECT_NE(mix->playChannelTimed, nullptr);
}

}  // namespace
