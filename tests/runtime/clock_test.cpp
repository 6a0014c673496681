/*
 * Advances the runtime by explicit tick() calls and checks what happens within a tick and across
 * many: the order of its steps, when timeouts fall due, and the range and repeatability of random
 * numbers. Time follows from the number of ticks and the stage's frame rate, not from a wall
 * clock, so exact tick numbers can be expected. The remaining tests cover the tracing switch,
 * requests passed to the host, and the table of services kept by type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RuntimeFixture.h"

namespace {

using runtimetest::World;
using testsupport::ModuleBuilder;

TEST(Clock, OneTickRunsItsStepsInOrder) {
    // Rooted in the test assets because menu.json really has to load here; the other tests read no
    // files.
    World w(std::filesystem::path(VOLUME8_TEST_DATA) / "loader/assets");
    std::vector<std::string> order;
    ModuleBuilder b;
    b.Symbol("Anim", 3);
    auto anim = w.make(b, "Anim");
    w.runtime.stage().addChild(anim);
    // Run before any recording is set up, so that the next tick is the one that moves anim from
    // frame 1 to frame 2.
    w.runtime.tick();  // anim shows frame 1
    anim->setFrameScript(
        2, [&] { order.push_back("script at " + std::to_string(anim->currentFrame())); });
    anim->addListener(rt::events::kEnterFrame, [&](rt::Event&) {
        order.push_back("enterFrame at " + std::to_string(anim->currentFrame()));
    });
    auto loader = std::make_shared<rt::Loader>(w.runtime);
    w.runtime.stage().addChild(loader);
    loader->addListener(rt::events::kComplete, [&](rt::Event&) {
        order.push_back("complete, anim at " + std::to_string(anim->currentFrame()));
    });
    loader->load("Volume8/menu.json");
    w.runtime.setTimeout(0, [&] { order.push_back("timer"); });
    w.runtime.tick();
    // Completion sees anim still at frame 1, so loads finish before the playhead moves. The zero
    // timeout also runs ahead of that move, and the frame's script comes before enterFrame.
    EXPECT_EQ(order, (std::vector<std::string>{"complete, anim at 1", "timer", "script at 2",
                                               "enterFrame at 2"}));
}

TEST(Clock, Timeouts) {
    World w;
    // 24 frames a second makes one tick 1000 / 24, about 41.7 ms.
    w.runtime.setStageInfo({1024, 768, 24, 0xffffff});
    std::vector<std::uint64_t> ranAt;
    w.runtime.setTimeout(1000, [&] { ranAt.push_back(w.runtime.tickCount()); });
    // Would record 0, which is no tick of this run, so a cancelled timeout that ran would stand
    // out.
    const auto cancelled = w.runtime.setTimeout(500, [&] { ranAt.push_back(0); });
    w.runtime.setTimeout(100, [&] {
        ranAt.push_back(w.runtime.tickCount());
        // Set inside a tick: counted from this tick's time.
        w.runtime.setTimeout(0, [&] { ranAt.push_back(w.runtime.tickCount()); });
    });
    w.runtime.clearTimeout(cancelled);
    for (int i = 0; i < 30; ++i) {
        w.runtime.tick();
    }
    // 100 ms at 24 frames a second is due at tick 3 (125 ms); 1000 ms exactly at tick 24.
    EXPECT_EQ(ranAt, (std::vector<std::uint64_t>{3, 4, 24}));
    // 30 ticks of 1000 / 24 ms.
    EXPECT_DOUBLE_EQ(w.runtime.elapsedMs(), 1250);
}

TEST(Clock, RandomSource) {
    World a;
    World b;
    std::vector<double> first;
    for (int i = 0; i < 100; ++i) {
        const double r = a.runtime.random();
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
        first.push_back(r);
        EXPECT_EQ(b.runtime.random(), r);  // the default source is seeded the same every run
    }
    a.runtime.seedRandom(7);
    b.runtime.seedRandom(7);
    EXPECT_EQ(a.runtime.random(), b.runtime.random());
    a.runtime.seedRandom(8);
    EXPECT_NE(a.runtime.random(), b.runtime.random());

    // One value in range and three that are not: 1.0 has to come out below 1, while -3 and NaN
    // become 0. The four draws below use up the four entries; a fifth would read past the end.
    std::vector<double> given{0.25, 1.0, -3, std::nan("")};
    std::size_t next = 0;
    a.runtime.setRandomSource([&] { return given[next++]; });
    EXPECT_EQ(a.runtime.random(), 0.25);
    EXPECT_LT(a.runtime.random(), 1);  // kept inside [0, 1)
    EXPECT_EQ(a.runtime.random(), 0);
    EXPECT_EQ(a.runtime.random(), 0);
}

TEST(Clock, TraceAndHostRequests) {
    // World is not used because it switches tracing on, and the default checked below is off.
    struct Host : testsupport::RecordingHost {
        int fullScreen = 0;
        int quit = 0;
        void requestFullScreen() override { ++fullScreen; }
        void requestQuit() override { ++quit; }
    } host;
    rt::NullSoundBackend sound;
    rt::Runtime runtime(std::filesystem::temp_directory_path(), host, sound);
    EXPECT_FALSE(runtime.tracing());
    runtime.trace("hidden");
    runtime.setTracing(true);
    runtime.trace("shown");
    runtime.setTracing(false);
    runtime.trace("hidden again");
    // What is traced while tracing is off is dropped, not held back until it is switched on.
    EXPECT_EQ(host.traces, std::vector<std::string>{"shown"});
    runtime.requestFullScreen();
    runtime.requestQuit();
    EXPECT_EQ(host.fullScreen, 1);
    EXPECT_EQ(host.quit, 1);
}

TEST(Clock, ServicesOnePerType) {
    World w;
    struct Shared {
        int value = 0;
    };
    // Has the same members as Shared, so only the type can tell the two services apart.
    struct Other {
        int value = 0;
    };
    EXPECT_EQ(w.runtime.service<Shared>(), nullptr);
    auto s = std::make_shared<Shared>();
    s->value = 4;
    w.runtime.setService(s);
    EXPECT_EQ(w.runtime.service<Other>(), nullptr) << "another type has none yet";
    auto o = std::make_shared<Other>();
    o->value = 9;
    w.runtime.setService(o);
    // Compares pointers: the very object that was set comes back, not a copy.
    EXPECT_EQ(w.runtime.service<Shared>(), s) << "each type keeps its own";
    EXPECT_EQ(w.runtime.service<Other>(), o);
    auto replacement = std::make_shared<Shared>();
    w.runtime.setService(replacement);
    EXPECT_EQ(w.runtime.service<Shared>(), replacement) << "one per type: a second replaces it";
    EXPECT_EQ(w.runtime.service<Other>(), o);
}

}  // namespace
