/*
 * Checks the launcher's helpers one at a time inside the test process: reading options, finding
 * the asset tree and the executable, fitting the stage into a window, pacing frames and bringing
 * memory pages in. Most tests pass plain values in and compare what comes back, so no window is
 * needed. The path lookups build small trees in the temporary folder, named by process id so that
 * test processes running side by side do not collide. FrameClock keeps state between calls, so the
 * order and times of the calls in its tests matter.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

#include "app/frame_clock.h"
#include "app/letterbox.h"
#include "app/memory_pages.h"
#include "app/options.h"

namespace {

// The list starts at the first real argument, without the program's name. The fixed default path
// lets a test tell the default tree from one that was given.
app::ParsedOptions parse(std::vector<std::string_view> args) {
    return app::parseOptions(args, "/default/assets");
}

TEST(Options, DefaultsToTheBuildsTreeInFullScreenWithoutTrace) {
    const auto p = parse({});
    ASSERT_EQ(p.error, "");
    EXPECT_FALSE(p.options.windowed);
    EXPECT_FALSE(p.options.trace);
    EXPECT_EQ(p.options.assets, "/default/assets");
}

TEST(Options, ReadsEveryOption) {
    const auto p = parse({"--windowed", "--trace", "--assets", "/x/tree", "--help", "--version"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.windowed);
    EXPECT_TRUE(p.options.trace);
    EXPECT_TRUE(p.options.help);
    EXPECT_TRUE(p.options.version);
    EXPECT_EQ(p.options.assets, "/x/tree");
    // The value may also follow an equals sign, and a relative path is kept as written.
    EXPECT_EQ(parse({"--assets=rel/tree"}).options.assets, "rel/tree");
}

TEST(Options, RejectsWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view error;
    };
    // After "--" each word is a plain argument, and none is accepted. That is why "--windowed" is
    // refused there as an unexpected argument and not read as an option.
    const Case cases[] = {
        {{"--assets"}, "--assets needs a directory"},
        {{"--assets="}, "--assets needs a directory"},
        {{"--assets", "a", "--assets", "b"}, "--assets given twice"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"-w"}, "unknown option '-w'"},
        {{"tree"}, "unexpected argument 'tree'"},
        {{"--", "tree"}, "unexpected argument 'tree'"},
        {{"--", "--windowed"}, "unexpected argument '--windowed'"},
    };
    for (const Case& c : cases) {
        // The first argument labels a failure, so a case needs at least one.
        EXPECT_EQ(parse(c.args).error, c.error) << c.args[0];
    }
}

TEST(Options, TwoDashesEndTheOptions) {
    const auto p = parse({"--windowed", "--"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.windowed);
}

TEST(Options, AnOutputThatCannotBeWrittenFailsTheCommand) {
    // /dev/full can be opened, but writing to it fails for lack of space. A text this short stays
    // in the stream's buffer, so the error shows only once the buffer is flushed; writeOutput has
    // to notice it while the stream is still open, as the test closes it afterwards.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(app::writeOutput(full, "Usage: volume8\n"), 1);
    std::fclose(full);
    std::FILE* null = std::fopen("/dev/null", "w");
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(app::writeOutput(null, "Usage: volume8\n"), 0);
    std::fclose(null);
}

TEST(Options, TheDefaultTreeIsTheFirstBesideTheLauncher) {
    const std::filesystem::path prefix =
        std::filesystem::temp_directory_path() / ("volume8-prefix-" + std::to_string(getpid()));
    // Leftovers of an earlier process with the same id would break the first expectation, which
    // needs both trees to be absent.
    std::filesystem::remove_all(prefix);
    const std::filesystem::path launcherFolder = prefix / "bin";
    // The candidates are relative to the launcher's folder and tried in order. That folder is not
    // created here, so ".." has to be resolved in the path itself before the directory is looked
    // for: bin/../assets becomes assets.
    const std::string_view candidates[] = {"../share/volume8", "../assets"};
    // Neither exists: the first, so that the error names where an installed tree belongs.
    EXPECT_EQ(app::findDefaultAssets(launcherFolder, candidates), prefix / "share/volume8");
    // Now only the second candidate exists and wins. Once the first is created below it takes
    // precedence, although the second is still there.
    std::filesystem::create_directories(prefix / "assets");
    EXPECT_EQ(app::findDefaultAssets(launcherFolder, candidates), prefix / "assets");
    std::filesystem::create_directories(prefix / "share/volume8");
    EXPECT_EQ(app::findDefaultAssets(launcherFolder, candidates), prefix / "share/volume8");
    std::filesystem::remove_all(prefix);
}

TEST(Options, WithoutProcTheLauncherIsFoundAsTheShellFoundIt) {
    const std::filesystem::path bin =
        std::filesystem::temp_directory_path() / ("volume8-bin-" + std::to_string(getpid()));
    std::filesystem::remove_all(bin);
    std::filesystem::create_directories(bin / "plain");
    std::filesystem::create_directories(bin / "exec");
    // A file created this way has no execute permission, so the search must pass over it and go on
    // to the next folder.
    std::ofstream(bin / "plain" / "volume8") << "not executable";
    std::ofstream(bin / "exec" / "volume8") << "#!/bin/sh\n";
    std::filesystem::permissions(bin / "exec" / "volume8", std::filesystem::perms::owner_all);
    const std::string path =
        "/nonexistent:" + (bin / "plain").string() + ":" + (bin / "exec").string();
    EXPECT_EQ(app::findExecutable("volume8", path), bin / "exec" / "volume8");
    EXPECT_EQ(app::findExecutable("volume8", "/nonexistent"), std::filesystem::path());
    // A name with a slash is not looked up in the path list. An absolute one comes back unchanged,
    // though the test creates no such file, and a relative one is taken from the current folder.
    EXPECT_EQ(app::findExecutable("/opt/v8/bin/volume8", path), "/opt/v8/bin/volume8");
    EXPECT_EQ(app::findExecutable("bin/volume8", ""),
              std::filesystem::current_path() / "bin/volume8");
    std::filesystem::remove_all(bin);
}

TEST(Options, UsageNamesEveryOption) {
    const std::string text = app::usageText("volume8");
    for (const char* option : {"--windowed", "--assets DIR", "--trace", "--help", "--version"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
}

TEST(Letterbox, FitsTheStageKeepingItsAspectRatio) {
    struct Case {
        int winW, winH;
        double scale, offX, offY;
        int w, h;
    };
    // The smaller ratio wins. For 1920x1080 they are 1.875 and 1.40625, so the width is 1024 *
    // 1.40625 = 1440, and the 480 pixels left over are split into 240 on each side.
    const Case cases[] = {
        {1024, 768, 1.0, 0, 0, 1024, 768},          // exact
        {1920, 1080, 1.40625, 240, 0, 1440, 1080},  // wide screen: bars left and right
        {1024, 1024, 1.0, 0, 128, 1024, 768},       // tall window: bars above and below
        {512, 384, 0.5, 0, 0, 512, 384},            // smaller than the stage
    };
    for (const Case& c : cases) {
        const auto box = app::Letterbox::fit(c.winW, c.winH, 1024, 768);
        EXPECT_DOUBLE_EQ(box.scale, c.scale) << c.winW << "x" << c.winH;
        EXPECT_DOUBLE_EQ(box.offsetX, c.offX) << c.winW << "x" << c.winH;
        EXPECT_DOUBLE_EQ(box.offsetY, c.offY) << c.winW << "x" << c.winH;
        EXPECT_EQ(box.width, c.w);
        EXPECT_EQ(box.height, c.h);
    }
}

TEST(Letterbox, MapsWindowPointsToStagePoints) {
    const auto box = app::Letterbox::fit(1920, 1080, 1024, 768);
    EXPECT_EQ(box.toStage(240, 0), (rt::Point{0, 0}));
    // The stage's right edge lies at 240 + 1440 = 1680, and (1680 - 240) / 1.40625 = 1024. The
    // scale is 45/32, which a double holds exactly, so plain equality works.
    EXPECT_EQ(box.toStage(1680, 1080), (rt::Point{1024, 768}));
    EXPECT_EQ(box.toStage(960, 540), (rt::Point{512, 384}));
    // On the bars: outside the stage, not clamped onto its edge.
    EXPECT_LT(box.toStage(100, 540).x, 0);
}

// The bars and the stage together hold every pixel of the window exactly once, whatever the
// window's shape (odd leftovers included).
TEST(Letterbox, BarsCoverWhatTheStageLeavesExactlyOnce) {
    // 1001x333 gives a stage 444 wide and leaves 557 columns, an odd number, so the two side bars
    // cannot be equal.
    const int sizes[][2] = {{1024, 768}, {1920, 1080}, {1024, 1024}, {1001, 333},
                            {333, 1001}, {3840, 2160}, {1, 1}};
    for (const auto& size : sizes) {
        const int w = size[0];
        const int h = size[1];
        const auto box = app::Letterbox::fit(w, h, 1024, 768);
        std::vector<int> cover(static_cast<std::size_t>(w) * h, 0);
        const auto mark = [&](const app::PixelRect& r) {
            for (int y = r.y; y < r.y + r.height; ++y) {
                for (int x = r.x; x < r.x + r.width; ++x) {
                    // Guards the write below. A failure here leaves only the lambda, and the test
                    // goes on with the next rectangle.
                    ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << w << "x" << h;
                    ++cover[static_cast<std::size_t>(y) * w + x];
                }
            }
        };
        mark({static_cast<int>(box.offsetX), static_cast<int>(box.offsetY), box.width, box.height});
        const auto bars = box.bars(w, h);
        EXPECT_LE(bars.size(), 4U);
        for (const app::PixelRect& bar : bars) {
            EXPECT_GT(bar.width * bar.height, 0);
            mark(bar);
        }
        // A count of 0 would be a gap that nothing paints, and 2 an overlap.
        EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), static_cast<long>(cover.size()))
            << w << "x" << h;
    }
    EXPECT_TRUE(app::Letterbox::fit(1024, 768, 1024, 768).bars(1024, 768).empty());
}

TEST(Letterbox, EmptyWindowGivesNoDivisionByZero) {
    const auto box = app::Letterbox::fit(0, 0, 1024, 768);
    // A ratio of 0 / 1024 would make the scale 0, and mapping a point divides by it.
    EXPECT_EQ(box.scale, 1);
    EXPECT_EQ(box.width, 0);
}

TEST(FrameClock, TicksAtTheFrameRate) {
    // Times are handed in as milliseconds, so the test waits for nothing. Ticks are due at 40, 80
    // and 120; at 50 the next is 80 - 50 = 30 away.
    app::FrameClock clock(25, 0);  // 40 ms
    EXPECT_DOUBLE_EQ(clock.msUntilTick(0), 40);
    EXPECT_FALSE(clock.takeTick(39.9));
    EXPECT_TRUE(clock.takeTick(40));
    EXPECT_FALSE(clock.takeTick(40));
    EXPECT_DOUBLE_EQ(clock.msUntilTick(50), 30);
    // A tick taken a little late keeps the schedule: the next is still due at 120.
    EXPECT_TRUE(clock.takeTick(85));
    EXPECT_DOUBLE_EQ(clock.msUntilTick(85), 35);
}

TEST(FrameClock, DropsTheTicksMissedDuringAStall) {
    app::FrameClock clock(25, 0);
    // The tick due at 40 is 960 ms late. Taking it moves the next one to 1040, not to 80, so the
    // missed ticks are not played in a burst.
    EXPECT_TRUE(clock.takeTick(1000));  // 24 ticks late: one tick now...
    EXPECT_FALSE(clock.takeTick(1000));
    EXPECT_FALSE(clock.takeTick(1039));  // ...and the next a full period later
    EXPECT_TRUE(clock.takeTick(1040));
}

TEST(FrameClock, NonsensicalRatesFallBackToTwentyFour) {
    // NaN compares false with everything, so a check for rates of zero or less would not catch it
    // by itself.
    for (double fps : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_NEAR(app::FrameClock(fps, 0).periodMs(), 1000.0 / 24, 1e-9) << fps;
    }
}

// Fresh shared memory, as a window surface is: every page the range touches is present after
// the call, unaligned ends included, and what the pages held is kept.
TEST(MemoryPages, FreshPagesBecomePresentKeepingWhatTheyHold) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t kPages = 32;
    void* mapping =
        mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    auto* bytes = static_cast<unsigned char*>(mapping);
    // mincore fills one byte per page, and only the lowest bit tells whether the page is present.
    const auto presentPages = [&] {
        std::vector<unsigned char> present(kPages);
        EXPECT_EQ(mincore(mapping, kPages * page, present.data()), 0);
        return std::count_if(present.begin(), present.end(), [](unsigned char p) { return p & 1; });
    };
    // Writing one byte brings in its whole page, so just pages 3 and 17 are present. The count of
    // 2 proves that the rest started absent; otherwise the final count would show nothing.
    bytes[3 * page + 5] = 0xA5;
    bytes[17 * page] = 0x5A;
    ASSERT_EQ(presentPages(), 2);

    // The range begins 100 bytes into the first page and stops 100 bytes before the end of the
    // last, so both are only partly covered.
    app::makePagesPresent(bytes + 100, kPages * page - 200);

    EXPECT_EQ(presentPages(), static_cast<long>(kPages));
    EXPECT_EQ(bytes[3 * page + 5], 0xA5);
    EXPECT_EQ(bytes[17 * page], 0x5A);
    // This reads the whole mapping and would itself bring pages in, so it has to come after the
    // count of present pages.
    EXPECT_EQ(std::count(bytes, bytes + kPages * page, 0), static_cast<long>(kPages * page - 2));
    munmap(mapping, kPages * page);
}

}  // namespace
