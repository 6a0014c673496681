/*
 * Checks the cairo and Pango renderer by drawing small stages and reading the pixels back. Module
 * text is parsed and instantiated into a runtime, the stage is rendered to an image, and a test
 * then samples colours or counts dark pixels. Other tests draw repeatedly into one kept surface
 * and compare it with a full redraw, or follow the text layout cache across frames, where
 * endFrame() is the point at which entries may be dropped. The reference tests render whole trees
 * and compare them with committed PNG files, and the last test covers layouts prepared on another
 * thread.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/renderer.h"
#include "support/ScreenPlay.h"
#include "support/StageScene.h"

namespace {

using apptest::pixelAt;

// A 100x100 white stage showing the root symbol of a module given by its symbols.
struct Drawn {
    // `symbols` is the inside of the JSON "symbols" object, without its braces, and has to define
    // `root`. When parsing fails, the error is recorded, `clip` stays null and the stage stays
    // empty, so a test that goes through `clip` needs text that parses.
    explicit Drawn(const std::string& symbols, const std::string& root = "Root") {
        const std::string text = R"({"format": "volume8-module", "version": 1, "root": ")" + root +
                                 R"(", "symbols": {)" + symbols + "}}";
        const rt::ModuleParseResult parsed = rt::parseModule(text);
        EXPECT_TRUE(parsed.module) << parsed.error;
        stage.width = 100;
        stage.height = 100;
        runtime.setStageInfo(stage);
        if (parsed.module) {
            clip = runtime.instantiate(parsed.module, root);
            runtime.stage().addChild(clip);
        }
    }
    // Draws a new image on each call, `scale` times the stage size, with the one renderer kept for
    // the life of this object.
    app::SurfacePtr render(double scale = 1) {
        return renderer.renderImage(runtime.stage(), stage, scale);
    }
    testsupport::RecordingHost host;
    rt::NullSoundBackend sound;
    // Built from the host and the sound backend, so it is declared after them and destroyed before
    // them. The path leads nowhere because the module comes from text.
    rt::Runtime runtime{"/nonexistent", host, sound};
    rt::StageInfo stage;
    rt::ClipPtr clip;
    std::vector<std::string> reports;
    // Its callback appends to `reports`, which therefore has to be declared first.
    app::Renderer renderer{[this](const std::string& line) { reports.push_back(line); }};
};

::testing::AssertionResult near(cairo_surface_t* s, int x, int y, std::uint32_t rgb, int tol) {
    // Drops the alpha byte, so only the colour is compared.
    const std::uint32_t px = pixelAt(s, x, y) & 0xFFFFFF;
    // Compares blue, green and red on their own, so a difference in one channel cannot be hidden
    // by another. With a tolerance of 4, 0x7F passes for 0x80 and 0x7A does not.
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((px >> shift) & 0xFF) -
                     static_cast<int>((rgb >> shift) & 0xFF)) > tol) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "pixel (%d, %d) is #%06x, expected #%06x", x, y, px,
                          rgb);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

// Dark pixels in a region: where text or lines were drawn.
int inkIn(cairo_surface_t* s, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Looks at the blue byte alone: black and pure red count as ink, white and pure blue
            // do not.
            n += (pixelAt(s, x, y) & 0xFF) < 128 ? 1 : 0;
        }
    }
    return n;
}

// A point in image pixels and the colour expected there.
struct Probe {
    int x, y;
    std::uint32_t rgb;
};
// `symbols` goes to Drawn as it is, and `name` is printed when a probe fails.
struct Case {
    const char* name;
    const char* symbols;
    std::vector<Probe> probes;
};

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// Some of the geometry behind the probes: the quadratic curve peaks at y = 0.25 * 90 + 0.5 * -70 +
// 0.25 * 90 = 10, so (50, 15) is inside and (50, 5) is not. The square turned by 45 degrees
// reaches 14.1 pixels from its centre along the axes, so (50, 38) is black, while (42, 42), at 8 +
// 8 = 16, lies outside. With scaleX 3 the square spans x from 20 to 80 and keeps its height.
TEST(Renderer, DrawsEveryShapeAndPaintWhereItBelongs) {
    // The blended colours: black at 0.5 over white gives 127.5, about 0x80. Two nested alphas of
    // 0.5 make 0.25, which leaves 255 * 0.75 = 191, or 0xBF. The colour transform takes red to
    // 0x80 * 0 + 255 = 0xFF and leaves green and blue at 0x80.
    const Case cases[] = {
        {"rectangle",
         R"("Root": {"shapes": [{"items": [{"rect": [10, 10, 50, 30], "fill": "#ff0000"}]}]})",
         {{30, 20, 0xFF0000}, {70, 20, kWhite}, {5, 5, kWhite}}},
        {"rounded corners",
         R"("Root": {"shapes": [{"items": [{"rect": [10, 10, 80, 80], "radius": 30,
            "fill": "#0000ff"}]}]})",
         {{50, 50, 0x0000FF}, {12, 12, kWhite}, {50, 12, 0x0000FF}, {87, 87, kWhite}}},
        {"ellipse",
         R"("Root": {"shapes": [{"items": [{"ellipse": [10, 30, 80, 40], "fill": "#00ff00"}]}]})",
         {{50, 50, 0x00FF00}, {80, 50, 0x00FF00}, {15, 33, kWhite}, {50, 25, kWhite}}},
        {"polygon",
         R"("Root": {"shapes": [{"items": [{"polygon": [[10, 90], [50, 10], [90, 90]],
            "fill": "#000000"}]}]})",
         {{50, 70, kBlack}, {15, 20, kWhite}, {85, 20, kWhite}}},
        {"path with a quadratic curve",
         R"("Root": {"shapes": [{"items": [{"path": [["M", 10, 90], ["Q", 50, -70, 90, 90], ["Z"]],
            "fill": "#000000"}]}]})",
         {{50, 15, kBlack}, {50, 5, kWhite}, {15, 20, kWhite}}},
        {"even-odd fill leaves a hole",
         R"("Root": {"shapes": [{"items": [{"path": [["M", 10, 10], ["L", 90, 10], ["L", 90, 90],
            ["L", 10, 90], ["Z"], ["M", 30, 30], ["L", 70, 30], ["L", 70, 70], ["L", 30, 70],
            ["Z"]], "fill": "#000000"}]}]})",
         {{50, 50, kWhite}, {20, 50, kBlack}}},
        {"stroke without fill",
         R"("Root": {"shapes": [{"items": [{"rect": [20, 20, 60, 60], "stroke": 6,
            "strokeColor": "#ff0000"}]}]})",
         {{20, 50, 0xFF0000}, {50, 50, kWhite}, {80, 50, 0xFF0000}}},
        {"fill alpha",
         R"("Root": {"shapes": [{"items": [{"rect": [0, 0, 100, 100], "fill": "#000000",
            "fillAlpha": 0.5}]}]})",
         {{50, 50, 0x808080}}},
        {"alpha multiplies down the tree",
         R"("Root": {"children": [{"symbol": "Mid", "alpha": 0.5}]},
            "Mid": {"children": [{"symbol": "Box", "alpha": 0.5}]},
            "Box": {"shapes": [{"items": [{"rect": [0, 0, 100, 100], "fill": "#000000"}]}]})",
         {{50, 50, 0xBFBFBF}}},
        {"tint",
         R"("Root": {"children": [{"symbol": "Box", "tint": "#ff0000"}]},
            "Box": {"shapes": [{"items": [{"rect": [0, 0, 50, 100], "fill": "#0000ff"}]}]})",
         {{25, 50, 0xFF0000}, {75, 50, kWhite}}},
        {"colour transform reaches the children",
         R"("Root": {"children": [{"symbol": "Mid",
            "colorTransform": {"multiplier": [0, 1, 1, 1], "offset": [255, 0, 0, 0]}}]},
            "Mid": {"children": [{"symbol": "Box"}]},
            "Box": {"shapes": [{"items": [{"rect": [0, 0, 100, 100], "fill": "#808080"}]}]})",
         {{50, 50, 0xFF8080}}},
        {"an invisible clip hides its children",
         R"("Root": {"children": [{"symbol": "Mid", "visible": false}]},
            "Mid": {"children": [{"symbol": "Box"}]},
            "Box": {"shapes": [{"items": [{"rect": [0, 0, 100, 100], "fill": "#000000"}]}]})",
         {{50, 50, kWhite}}},
        {"rotation about the registration point",
         R"("Root": {"children": [{"symbol": "Sq", "x": 50, "y": 50, "rotation": 45}]},
            "Sq": {"shapes": [{"items": [{"rect": [-10, -10, 20, 20], "fill": "#000000"}]}]})",
         {{50, 38, kBlack}, {42, 42, kWhite}, {50, 50, kBlack}}},
        {"scale",
         R"("Root": {"children": [{"symbol": "Sq", "x": 50, "y": 50, "scaleX": 3}]},
            "Sq": {"shapes": [{"items": [{"rect": [-10, -10, 20, 20], "fill": "#000000"}]}]})",
         {{75, 50, kBlack}, {50, 65, kWhite}}},
        {"a clip scaled to nothing does not stop what follows",
         R"("Root": {"children": [{"symbol": "Sq", "x": 50, "y": 50, "scaleX": 0},
            {"symbol": "Sq", "x": 20, "y": 20}]},
            "Sq": {"shapes": [{"items": [{"rect": [-10, -10, 20, 20], "fill": "#000000"}]}]})",
         {{20, 20, kBlack}, {50, 50, kWhite}}},
        {"children draw over their parent's shapes, in order",
         R"("Root": {"shapes": [{"items": [{"rect": [0, 0, 100, 100], "fill": "#0000ff"}]}],
            "children": [{"symbol": "Red"}, {"symbol": "Green"}]},
            "Red": {"shapes": [{"items": [{"rect": [0, 0, 60, 100], "fill": "#ff0000"}]}]},
            "Green": {"shapes": [{"items": [{"rect": [40, 0, 60, 50], "fill": "#00ff00"}]}]})",
         {{20, 50, 0xFF0000}, {50, 25, 0x00FF00}, {50, 75, 0xFF0000}, {90, 75, 0x0000FF}}},
    };
    // A new runtime and renderer for each case, so nothing carries over from the one before.
    for (const Case& c : cases) {
        Drawn d(c.symbols);
        app::SurfacePtr image = d.render();
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(near(image.get(), p.x, p.y, p.rgb, 4)) << c.name;
        }
    }
}

TEST(Renderer, ShowsTheCurrentFrameOfATimeline) {
    Drawn d(R"("Root": {"frameCount": 2, "stops": [1], "shapes": [
                {"frames": 1, "items": [{"rect": [0, 0, 50, 100], "fill": "#ff0000"}]},
                {"frames": 2, "items": [{"rect": [50, 0, 50, 100], "fill": "#00ff00"}]}]})");
    EXPECT_TRUE(near(d.render().get(), 25, 50, 0xFF0000, 4));
    // Frames count from 1, so this is the last of the two.
    d.clip->gotoAndStop(2);
    app::SurfacePtr image = d.render();
    // The left half is white again: the red shape belongs to the first frame alone.
    EXPECT_TRUE(near(image.get(), 25, 50, kWhite, 4));
    EXPECT_TRUE(near(image.get(), 75, 50, 0x00FF00, 4));
}

TEST(Renderer, DrawsRuntimeLinesWithRoundCapsAsOnePolyline) {
    Drawn d(R"("Root": {})");
    rt::Graphics& g = d.clip->graphics();
    // Ten pixels wide and centred on y = 20, so it covers 15 to 25: the probe at 23 is inside and
    // the one at 28 outside.
    g.lineStyle(10, 0xFF0000);
    g.moveTo(10, 20);
    g.lineTo(90, 20);
    // A translucent corner: drawn as one polyline it is no darker where the pieces meet.
    g.lineStyle(10, 0x000000, 0.5);
    g.moveTo(10, 60);
    g.lineTo(50, 60);
    g.lineTo(50, 95);
    app::SurfacePtr image = d.render();
    EXPECT_TRUE(near(image.get(), 50, 20, 0xFF0000, 4));
    EXPECT_TRUE(near(image.get(), 50, 23, 0xFF0000, 4));
    // The cap reaches out to x = 5. The wide tolerance leaves room for antialiasing this close to
    // its edge.
    EXPECT_TRUE(near(image.get(), 7, 20, 0xFF0000, 40));  // the round cap
    EXPECT_TRUE(near(image.get(), 50, 28, kWhite, 4));
    EXPECT_TRUE(near(image.get(), 30, 60, 0x808080, 4));
    // The corner itself. Two separate translucent lines would overlap here and give about 0x40 in
    // place of 0x80.
    EXPECT_TRUE(near(image.get(), 50, 60, 0x808080, 4));
    EXPECT_TRUE(near(image.get(), 50, 80, 0x808080, 4));
    g.clear();
    EXPECT_TRUE(near(d.render().get(), 50, 20, kWhite, 4));
}

TEST(Renderer, DrawsLatinAndCjkTextAligned) {
    Drawn d(R"("Root": {"children": [
        {"name": "l", "text": {"text": "12", "size": 20, "box": [0, 0, 100, 30]}},
        {"name": "c", "text": {"text": "二日", "size": 20, "align": "center", "box": [0, 35, 100, 30]}},
        {"name": "r", "text": {"text": "8-1", "size": 20, "align": "right", "bold": true,
                               "box": [0, 70, 100, 30]}}]})");
    app::SurfacePtr image = d.render();
    // The message is built only when the check fails, and then `reports` has a front element to
    // print.
    EXPECT_TRUE(d.reports.empty()) << d.reports.front();
    // Left: ink only near the left edge; centred: only in the middle; right: near the right.
    EXPECT_GT(inkIn(image.get(), 0, 0, 30, 30), 20);
    EXPECT_EQ(inkIn(image.get(), 40, 0, 100, 30), 0);
    EXPECT_GT(inkIn(image.get(), 30, 35, 70, 65), 40);
    EXPECT_EQ(inkIn(image.get(), 0, 35, 25, 65) + inkIn(image.get(), 75, 35, 100, 65), 0);
    EXPECT_GT(inkIn(image.get(), 65, 70, 100, 100), 20);
    EXPECT_EQ(inkIn(image.get(), 0, 70, 50, 100), 0);
}

// Horizontal bands of ink in the columns [x0, x1): rows with more than 20 dark pixels.
int inkBands(cairo_surface_t* s, int x0, int x1) {
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        // Takes the row as a region one pixel high. The threshold keeps thin strokes and stray
        // antialiased pixels from counting as a band.
        const bool ink = inkIn(s, x0, y, x1, y + 1) > 20;
        // Counts a band at its first row only: rows blank, ink, ink, blank, ink make two bands.
        bands += ink && !inBand ? 1 : 0;
        inBand = ink;
    }
    return bands;
}

TEST(Renderer, CjkGlyphsAreRealGlyphsNotMissingGlyphBoxes) {
    // "二" is two horizontal bars: two bands of ink with blank rows between, unlike the outline
    // box of a missing glyph; also after a Latin digit on the same line.
    struct Text {
        const char* symbols;
        // Starting at column 30 in the second case keeps the ink of the "8" out of the count.
        int fromColumn;  // where "二" is
    };
    const Text texts[] = {
        {R"("Root": {"children": [{"text": {"text": "二", "size": 80, "box": [0, 0, 100, 100]}}]})",
         0},
        {R"("Root": {"children": [{"text": {"text": "8二", "size": 40, "box": [0, 0, 100, 100]}}]})",
         30},
    };
    for (const Text& t : texts) {
        Drawn d(t.symbols);
        app::SurfacePtr image = d.render();
        EXPECT_EQ(inkBands(image.get(), t.fromColumn, 100), 2) << t.symbols;
        EXPECT_TRUE(d.reports.empty()) << t.symbols;
    }
}

TEST(Renderer, BreaksLinesOnlyAtLineBreaks) {
    // 20-pixel text: the first line's ink lies in rows 2 to 24, the second's in 26 to 48.
    struct Lines {
        const char* name;
        const char* text;
        int lines;
    };
    // The doubled backslashes leave a JSON escape in the module text, and parsing it yields the
    // real line break.
    const Lines cases[] = {
        {"newline", "1\\n2", 2},
        {"carriage return and newline are one break", "1\\r\\n2", 2},
        {"carriage return", "1\\r2", 2},
        {"a line wider than its box does not wrap", "1111111111", 1},
    };
    for (const Lines& c : cases) {
        Drawn d(std::string(R"("Root": {"children": [{"text": {"text": ")") + c.text +
                R"(", "size": 20, "box": [0, 0, 20, 100]}}]})");
        app::SurfacePtr image = d.render();
        EXPECT_GT(inkIn(image.get(), 0, 2, 20, 24), 10) << c.name;
        // Both sides are booleans: the second line's rows have ink exactly when two lines are
        // expected.
        EXPECT_EQ(inkIn(image.get(), 0, 26, 100, 48) > 10, c.lines == 2) << c.name;
        // Nothing may reach a third line. If a carriage return and newline counted as two breaks,
        // the "2" would land here.
        EXPECT_EQ(inkIn(image.get(), 0, 50, 100, 100), 0) << c.name;
        if (c.lines == 1) {
            EXPECT_GT(inkIn(image.get(), 30, 2, 100, 24), 10) << c.name;  // past the box
        }
    }
}

TEST(Renderer, MalformedTextIsDrawnWithReplacementCharactersWithoutWarnings) {
    Drawn d(R"("Root": {"children": [{"name": "t", "text": {"size": 20, "box": [0, 0, 100, 30]}},
        {"name": "c", "text": {"size": 20, "box": [0, 50, 100, 30]}}]})");
    rt::Clip* malformed = apptest::findClip(*d.clip, "t");
    rt::Clip* control = apptest::findClip(*d.clip, "c");
    ASSERT_NE(malformed, nullptr);
    ASSERT_NE(control, nullptr);
    // 0xFF and 0xFE never occur in valid UTF-8, and 0xE4 0xBA is a three-byte sequence without its
    // last byte. setText() brings the bytes in without going through the JSON parser.
    malformed->setText(std::string("\xff\xfe") + "\xe4\xba");
    // The explicit length takes exactly the three control characters: 0x01, tab and escape.
    control->setText(std::string("\x01\t\x1b", 3));
    ::testing::internal::CaptureStderr();
    app::SurfacePtr image = d.render();
    // Pango complains on stderr about invalid UTF-8, so an empty capture shows that it was not
    // handed the raw bytes.
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_GT(inkIn(image.get(), 0, 0, 100, 30), 20);
    EXPECT_EQ(inkIn(image.get(), 0, 50, 100, 80), 0);  // control characters are blanks
    EXPECT_EQ(warnings, "");
    EXPECT_TRUE(d.reports.empty()) << d.reports.front();
}

TEST(Renderer, ARedrawLaysNothingOutAgain) {
    app::TextLayoutCache cache;
    rt::TextField field;
    field.text = "8-1";
    // The tests of this cache compare addresses: the same entry returned means that nothing was
    // laid out again.
    const app::TextLayout& first = cache.layout(field);
    ASSERT_TRUE(first.layout);
    PangoLayout* laidOut = first.layout.get();
    // The position is not part of what identifies a layout.
    field.box.x = 40;  // a moved field keeps its layout
    EXPECT_EQ(&cache.layout(field), &first);
    EXPECT_EQ(cache.layout(field).layout.get(), laidOut);
    field.text = "8-2";
    // The old layout is still held by the cache, as no frame has ended, so the new one cannot have
    // been given the same address by chance.
    EXPECT_NE(cache.layout(field).layout.get(), laidOut);
}

TEST(Renderer, NewTextIsLaidOutAgain) {
    Drawn d(R"("Root": {"children": [
        {"name": "t", "text": {"text": "1", "size": 20, "box": [0, 0, 100, 30]}}]})");
    rt::Clip* field = apptest::findClip(*d.clip, "t");
    ASSERT_NE(field, nullptr);
    const int one = inkIn(d.render().get(), 0, 0, 100, 30);
    field->setText("1111");
    const int four = inkIn(d.render().get(), 0, 0, 100, 30);
    // Four equal digits carry about four times the ink of one; asking for more than three times
    // leaves room for antialiasing.
    EXPECT_GT(four, 3 * one);
    field->setText("");
    EXPECT_EQ(inkIn(d.render().get(), 0, 0, 100, 30), 0);
}

// A 1024x768 stage of `count` text fields in cells of 16x11 pixels, 64 to a row, each with a
// text of its own.
struct TextGrid {
    // Puts field i in column i % 64 and row i / 64: field 70 goes to column 6 of row 1, at (96,
    // 11). The stage height holds 69 whole rows, which is 4416 fields.
    explicit TextGrid(int count) {
        runtime.setStageInfo(stage);
        for (int i = 0; i < count; ++i) {
            auto field = std::make_shared<rt::Clip>();
            rt::TextField text;
            text.text = std::to_string(i);
            text.size = 7;
            text.box = {0, 0, 16, 11};
            field->makeTextField(text);
            field->setPosition(
                {static_cast<double>(i % 64 * 16), static_cast<double>(i / 64 * 11)});
            runtime.stage().addChild(field);
            fields.push_back(field);
        }
    }
    testsupport::RecordingHost host;
    rt::NullSoundBackend sound;
    rt::Runtime runtime{"/nonexistent", host, sound};
    rt::StageInfo stage;
    // Kept so that a test can change the texts between frames.
    std::vector<rt::ClipPtr> fields;
};

// Nothing a frame draws is freed while it draws, however many texts it lays out.
TEST(TextLayouts, AFrameOfMoreTextsThanTheCacheHoldsDrawsEachOfThem) {
    // More texts than the cache's capacity within a single frame, so dropping entries in the
    // middle of it would hit texts still in use.
    const int count = static_cast<int>(app::TextLayoutCache::kCapacity) + 200;
    TextGrid grid(count);
    apptest::FramePair frames(grid.stage, 1);
    EXPECT_EQ(frames.differingPixels(grid.runtime.stage()), 0);
    // Samples the first two, the middle and the last text.
    for (int i : {0, 1, count / 2, count - 1}) {
        const int x = i % 64 * 16;
        const int y = i / 64 * 11;
        // Matching pixels would not be enough: both drawings could lack the same text.
        EXPECT_GT(inkIn(frames.full(), x, y, x + 16, y + 11), 0) << "text " << i;
    }
    // The next frame draws them again from the cache: nothing changed.
    EXPECT_EQ(frames.differingPixels(grid.runtime.stage()), 0);
    EXPECT_TRUE(frames.lastDamage().rects.empty());
}

TEST(TextLayouts, TheCacheMakesRoomBetweenFramesKeepingWhatWasDrawnLast) {
    app::TextLayoutCache cache;
    auto field = [](int i) {
        rt::TextField f;
        f.text = std::to_string(i);
        return f;
    };
    const int count = static_cast<int>(app::TextLayoutCache::kCapacity) + 10;
    for (int i = 0; i < count; ++i) {
        cache.layout(field(i));
    }
    cache.endFrame();  // all of them were drawn on the frame just ended
    // Ten over the capacity, yet nothing is dropped, because the frame that has just ended used
    // each of these entries.
    EXPECT_EQ(cache.size(), static_cast<std::size_t>(count));
    // Starts a second frame, which uses two texts only: the oldest entry and one that is not in
    // the cache yet.
    const app::TextLayout* kept = &cache.layout(field(0));
    const app::TextLayout* fresh = &cache.layout(field(-1));
    cache.endFrame();
    // Now the other entries are unused by the last frame, and trimming goes down to three quarters
    // of the capacity, not just to the limit, so the next few new texts do not trigger it again.
    EXPECT_EQ(cache.size(), app::TextLayoutCache::kCapacity / 4 * 3);
    // The same address shows that the entry itself survived. It was the first one made, so what
    // counts is the last use and not the age.
    EXPECT_EQ(&cache.layout(field(0)), kept);
    EXPECT_EQ(&cache.layout(field(-1)), fresh);
}

// A long session whose texts change on every frame: far more layouts than the cache holds.
TEST(TextLayouts, ManyFramesOfChangingTextsDrawAsAFullRedraw) {
    TextGrid grid(60);
    apptest::FramePair frames(grid.stage, 1);
    // Sixty new texts a frame, for enough frames to lay out about three times the cache's
    // capacity.
    const int frameCount = static_cast<int>(app::TextLayoutCache::kCapacity) / 60 * 3;
    for (int frame = 0; frame < frameCount; ++frame) {
        for (std::size_t i = 0; i < grid.fields.size(); ++i) {
            // Gives each field a number not used on any other frame: field 5 on frame 2 shows 125.
            // Frame 0 repeats the texts the grid was built with.
            grid.fields[i]->setText(std::to_string(frame * 60 + static_cast<int>(i)));
        }
        const long long differing = frames.differingPixels(grid.runtime.stage());
        // Stops at the first frame that differs, as later ones would only repeat the failure.
        ASSERT_EQ(differing, 0) << "frame " << frame;
    }
}

// A curve or a round stroke far larger than any target would be flattened without end, or
// break the rest of the frame; glyphs that large would be rendered whole, or leak.
TEST(Renderer, DrawingsFarLargerThanAnyTargetAreLeftOut) {
    // The oversized drawings are blue, and the red rectangle comes after them in the same list, so
    // its colour tells whether drawing went on past them.
    Drawn huge(R"("Root": {"shapes": [{"items": [
        {"ellipse": [-5e14, -5e14, 1e15, 1e15], "fill": "#0000ff"},
        {"rect": [-5e14, -5e14, 1e15, 1e15], "radius": 1e14, "fill": "#0000ff"},
        {"polygon": [[0, 0], [1, 0], [0, 1]], "stroke": 1e15, "strokeColor": "#0000ff"},
        {"path": [["M", 0, 0], ["Q", 1e15, 1e15, 0, 1]], "fill": "#0000ff"},
        {"rect": [10, 10, 20, 20], "fill": "#ff0000"}]}],
        "children": [{"text": {"text": "7", "size": 20, "color": "#0000ff", "box": [0, 0, 20, 20]},
                      "x": 60, "y": 60, "scaleX": 1e5, "scaleY": 1e5}]})");
    const auto image = huge.render();
    EXPECT_TRUE(near(image.get(), 20, 20, 0xFF0000, 8));
    // The huge ellipse and the huge rounded rectangle would cover this point, and the enlarged "7"
    // starts close by, so white means they were skipped.
    EXPECT_TRUE(near(image.get(), 70, 70, kWhite, 8));
    // Larger than the stage but within reach of a target: drawn.
    Drawn large(R"("Root": {"shapes": [{"items": [
        {"rect": [-1e6, -1e6, 2e6, 2e6], "fill": "#00ff00"},
        {"ellipse": [-4000, -4000, 8100, 8100], "fill": "#0000ff", "stroke": 100}]}]})");
    const auto drawn = large.render();
    // The ellipse is centred on (50, 50) with a radius of 4050 and hides the green rectangle
    // across the whole stage. Green here would mean that it was left out, white that both were.
    EXPECT_TRUE(near(drawn.get(), 50, 50, 0x0000FF, 8));
    EXPECT_TRUE(near(drawn.get(), 99, 0, 0x0000FF, 8));
}

TEST(Renderer, ScalesTheWholeStage) {
    Drawn d(R"("Root": {"shapes": [{"items": [{"rect": [10, 10, 50, 30], "fill": "#ff0000"}]}]})");
    app::SurfacePtr image = d.render(2);
    // The 100-pixel stage at scale 2.
    ASSERT_EQ(cairo_image_surface_get_width(image.get()), 200);
    ASSERT_EQ(cairo_image_surface_get_height(image.get()), 200);
    // Scaled by 2, the rectangle covers x from 20 to 120 and y from 20 to 80, so this point is
    // inside and (130, 70) is not. Unscaled, it would end at (60, 40).
    EXPECT_TRUE(near(image.get(), 100, 70, 0xFF0000, 4));
    EXPECT_TRUE(near(image.get(), 130, 70, kWhite, 4));
}

TEST(Renderer, FramesRedrawWhateverChangedInWhatIsDrawn) {
    Drawn d(R"("Root": {"frameCount": 2, "stops": [1],
        "shapes": [{"frames": 2, "items": [{"rect": [0, 0, 10, 10], "fill": "#000000"}]}],
        "children": [{"name": "a", "symbol": "Box"}, {"name": "b", "symbol": "Box"},
                     {"name": "t", "text": {"text": "1", "box": [0, 0, 50, 20]}}]},
        "Box": {"shapes": [{"items": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]}]})");
    rt::Clip& root = *d.clip;
    rt::Clip& a = *apptest::findClip(root, "a");
    rt::Clip& b = *apptest::findClip(root, "b");
    rt::Clip& t = *apptest::findClip(root, "t");
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up: each is applied to the scene the earlier ones left behind, so the order
    // of the entries is part of the test.
    const Change changes[] = {
        {"x", [&] { a.setX(3); }},
        {"rotation", [&] { a.setRotation(10); }},
        {"alpha", [&] { a.setAlpha(0.5); }},
        {"visibility", [&] { b.setVisible(false); }},
        {"tint", [&] { a.setColorTransform(rt::ColorTransform::tint(0x00FF00)); }},
        {"frame", [&] { root.gotoAndStop(2); }},
        {"text", [&] { t.setText("2"); }},
        {"line",
         [&] {
             a.graphics().lineStyle(2, 0);
             a.graphics().lineTo(5, 5);
         }},
        {"child order", [&] { root.setChildIndex(a, 2); }},
        {"child removed", [&] { root.removeChild(a); }},
    };
    // One surface kept through all frames: pixels outside the damage stay as an earlier frame left
    // them, so a change that is missed remains visible as a difference.
    app::SurfacePtr frame = apptest::frameSurface(d.stage, 1);
    // A second renderer for the expected images, so that its drawing does not touch what
    // `d.renderer` remembers of the last frame.
    app::Renderer full;
    // The first frame has nothing to compare with and is drawn in full; the second finds no change
    // and reports no damage.
    EXPECT_TRUE(d.renderer.renderFrame(frame.get(), d.runtime.stage(), d.stage).full);
    EXPECT_TRUE(d.renderer.renderFrame(frame.get(), d.runtime.stage(), d.stage).rects.empty())
        << "nothing changed";
    for (const Change& c : changes) {
        c.apply();
        const app::FrameDamage damage =
            d.renderer.renderFrame(frame.get(), d.runtime.stage(), d.stage);
        // Checked apart from the pixels, since a change that happened to look the same would pass
        // the comparison below.
        EXPECT_FALSE(damage.rects.empty()) << c.name;
        app::SurfacePtr expected = apptest::frameSurface(d.stage, 1);
        // The last argument asks for a full redraw, onto a new surface.
        full.renderFrame(expected.get(), d.runtime.stage(), d.stage, true);
        // No tolerance: a partial redraw has to match the full one exactly, antialiased edges
        // included.
        EXPECT_EQ(apptest::countDifferentPixels(frame.get(), expected.get()), 0) << c.name;
    }
}

// Renders a tree's shell module as the launcher starts it and compares it with a committed
// reference image. VOLUME8_UPDATE_REFERENCES=1 writes the references instead; look at them
// before committing.
void compareWithReference(apptest::StageScene& scene, const std::string& name) {
    app::Renderer renderer;
    app::SurfacePtr image = renderer.renderImage(scene.runtime->stage(), scene.stage);
    const std::filesystem::path reference =
        std::filesystem::path(VOLUME8_TEST_DATA) / (name + ".png");
    const std::filesystem::path out = VOLUME8_TEST_OUT;
    std::filesystem::create_directories(out);
    // Saved before any comparison, so the image is there to look at even if the reference is
    // missing or has another size.
    ASSERT_TRUE(apptest::savePng(image.get(), out / (name + ".png")));
    // Only a value starting with "1" updates. The reference is then overwritten and nothing is
    // compared.
    if (const char* update = std::getenv("VOLUME8_UPDATE_REFERENCES"); update && *update == '1') {
        ASSERT_TRUE(apptest::savePng(image.get(), reference));
        return;
    }
    app::SurfacePtr expected = apptest::loadPng(reference);
    ASSERT_TRUE(expected) << "no reference image " << reference;
    constexpr int kTolerance = 48;
    const apptest::ImageDiff diff = apptest::compareImages(image.get(), expected.get(), kTolerance);
    // The sizes have to agree before a difference image is made from the two.
    ASSERT_TRUE(diff.sameSize) << name;
    // Written before the limits are checked, because their failure message points to it.
    apptest::savePng(apptest::diffImage(image.get(), expected.get(), kTolerance).get(),
                     out / (name + "-diff.png"));
    // At most one pixel in a thousand may be off by more than the tolerance: about 786 on a
    // 1024x768 image.
    EXPECT_LE(diff.badFraction, 0.001) << name << ": see " << (out / (name + "-diff.png"));
    // Catches what the tolerance lets through: an image 10 levels too dark throughout has no bad
    // pixel but a mean difference of 10.
    EXPECT_LE(diff.meanChannelDiff, 0.5) << name;
}

TEST(RendererReference, FixtureTree) {
    apptest::StageScene scene(std::filesystem::path(VOLUME8_TEST_DATA) / "fixture");
    ASSERT_TRUE(scene.root);
    // A failed ASSERT in the helper returns from the helper alone, so the call comes last and
    // nothing runs after it.
    compareWithReference(scene, "fixture");
}

TEST(RendererReference, SampleTreeAtItsLastFrameWithEveryFrameOfTheSwatches) {
    apptest::StageScene scene(VOLUME8_SAMPLE_TREE);
    ASSERT_TRUE(scene.root);
    // Ticks past the opening frames, so that the timeline has come to rest at its end before the
    // swatches are set.
    for (int i = 0; i < 12; ++i) {
        scene.runtime->tick();
    }
    for (int k = 0; k < 8; ++k) {
        // The clips cs0 to cs7 have to exist and are put on frames 1 to 8, so one image shows each
        // of the eight frames.
        rt::Clip* swatch = apptest::findClip(*scene.root, "cs" + std::to_string(k));
        ASSERT_NE(swatch, nullptr) << k;
        swatch->gotoAndStop(k + 1);
    }
    // Unlike the swatches this clip is optional: a tree without it is compared as it is.
    if (rt::Clip* sw = apptest::findClip(*scene.root, "sw")) {
        sw->gotoAndStop(2);
    }
    compareWithReference(scene, "sample");
}

}  // namespace

// Text laid out on the warm-up thread is handed over as a fresh cache would lay it out, and
// what the thread found to report reaches the launcher's report once, at the hand-over.
TEST(TextWarmUp, HandsOverItsLayoutsAndWhatItWouldHaveReported) {
    rt::TextField label;
    label.text = "8-1";
    label.size = 30;
    label.bold = true;
    rt::TextField missing;
    missing.text = "\xf4\x8f\xbf\xbd";  // U+10FFFD: in no font
    // Takes the fields up front and lays them out on its own thread; take() below hands over the
    // finished cache.
    app::TextWarmUp warmUp({label, missing});
    std::vector<std::string> reports;
    app::TextLayoutCache cache =
        warmUp.take([&reports](const std::string& line) { reports.push_back(line); });
    // The count is one although there were two fields, since the label's characters raise no
    // report.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("U+10FFFD"), std::string::npos) << reports[0];

    app::TextLayoutCache fresh;
    const app::TextLayout& warm = cache.layout(label);
    const app::TextLayout& cold = fresh.layout(label);
    // Both ink values are dereferenced next, so they have to be present.
    ASSERT_TRUE(warm.ink && cold.ink);
    EXPECT_EQ(*warm.ink, *cold.ink);
    EXPECT_EQ(warm.x, cold.x);
    // Looks the missing character up again on this thread: a second layout would add a second
    // report.
    cache.layout(missing);
    EXPECT_EQ(reports.size(), 1U);  // laid out on the thread, not again
}
