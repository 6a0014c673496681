// Frames drawn incrementally show exactly the pixels of a full redraw, over plays of real
// screens: drags, timelines, feedback modules, text, visibility, copies, lines, the drawing
// board, rotation, tint and screen changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/letterbox.h"
#include "runtime/runtime.h"
#include "support/ScreenPlay.h"
#include "support/StageScene.h"

namespace {

using apptest::FramePair;
using apptest::ScreenPlay;

class IncrementalRender : public ::testing::Test {
  protected:
    // Opens a screen and draws its first frame; later frames are compared step by step.
    void open(int lesson, const std::string& section, int nextHops, double scale = 1440.0 / 1024) {
        play_ = std::make_unique<ScreenPlay>(lesson, section, nextHops);
        ASSERT_TRUE(play_->error.empty()) << play_->error;
        ASSERT_TRUE(play_->find("screen")) << "lesson " << lesson << " " << section;
        pair_ = std::make_unique<FramePair>(play_->stageInfo(), scale);
        frame("the first frame");
    }
    // Runs a player script, then compares the frame after it.
    void step(const std::string& script) {
        ASSERT_TRUE(play_->run(script)) << play_->error;
        frame(script);
    }
    void frame(const std::string& what) {
        const long long differing = pair_->differingPixels(play_->stage());
        EXPECT_EQ(differing, 0) << "after " << what;
        if (differing != 0 && !saved_) {
            saved_ = true;  // the first bad frame, for a look
            const std::filesystem::path out = VOLUME8_TEST_OUT;
            std::filesystem::create_directories(out);
            apptest::savePng(pair_->incremental(), out / "incremental.png");
            apptest::savePng(apptest::diffImage(pair_->incremental(), pair_->full(), 0).get(),
                             out / "incremental-diff.png");
        }
        if (!pair_->lastDamage().full && !pair_->lastDamage().rects.empty()) {
            ++incrementalFrames_;
        }
    }
    // Presses on `from`, moves in `steps` steps to each point of `via` in turn (a frame each),
    // releases at the last one.
    void drag(const std::string& from, const std::vector<std::string>& via, int steps = 4) {
        double x = 0;
        double y = 0;
        std::istringstream(play_->centre(from)) >> x >> y;
        step("press " + play_->centre(from));
        for (const std::string& target : via) {
            double tx = 0;
            double ty = 0;
            std::istringstream(play_->centre(target)) >> tx >> ty;
            for (int i = 1; i <= steps; ++i) {
                const double px = x + (tx - x) * i / steps;
                const double py = y + (ty - y) * i / steps;
                step("move " + std::to_string(px) + " " + std::to_string(py) + "\ntick");
            }
            x = tx;
            y = ty;
        }
        step("release " + std::to_string(x) + " " + std::to_string(y));
    }
    rt::Clip& clip(const std::string& path) {
        const rt::ClipPtr found = play_->find(path);
        if (!found) {
            throw std::runtime_error("no clip " + path);
        }
        return *found;
    }

    std::unique_ptr<ScreenPlay> play_;
    std::unique_ptr<FramePair> pair_;
    int incrementalFrames_ = 0;
    bool saved_ = false;
};

TEST_F(IncrementalRender, TilesDraggedAcrossOthersAndSnappedThenPraiseAndTryAgain) {
    open(14, "a3", 0);
    // Lesson 14 game1 takes 5 + 12 = 17 and 6 + 8 = 14 in areas 0 to 5.
    drag("screen/btn0", {"screen/btn1", "screen/btn3", "screen/area0"});
    const int afterDrag = incrementalFrames_;
    EXPECT_GT(afterDrag, 8) << "the drag's frames were drawn in full";
    const char* rest[][2] = {{"btn3", "area1"},
                             {"btn5", "area2"},
                             {"btn1", "area3"},
                             {"btn2", "area4"},
                             {"btn4", "area5"}};
    for (const auto& put : rest) {
        drag(std::string("screen/") + put[0], {std::string("screen/") + put[1]}, 2);
    }
    // The praise module over the screen, frame by frame until it has gone.
    step("click screen/btnCheck");
    for (int i = 0; i < 120; ++i) {
        step("tick");
    }
    // A wrong answer: the try-again module.
    drag("screen/btn0", {"screen/area5"}, 2);
    step("click screen/btnCheck");
    for (int i = 0; i < 120; ++i) {
        step("tick");
    }
}

TEST_F(IncrementalRender, TextVisibilityRotationTintAndOrderChanges) {
    open(14, "a3", 0, 1280.0 / 1024);
    frame("nothing");
    EXPECT_TRUE(pair_->lastDamage().rects.empty()) << "a frame in which nothing changed";
    clip("screen/btn2/txt").setText("88");
    frame("a text change");
    clip("screen/btn2/txt").setText("7 + 100");  // longer than its box
    frame("a text longer than its box");
    clip("screen/btn4").setVisible(false);
    frame("hide");
    clip("screen/btn4").setVisible(true);
    frame("show");
    clip("screen/btn1").setRotation(33);
    frame("a rotation");
    clip("screen/btn1").setColorTransform(rt::ColorTransform::tint(0xCC3366));
    frame("a tint");
    clip("screen/btn1").setAlpha(0.4);
    frame("a fade");
    rt::Clip& screen = clip("screen");
    screen.setChildIndex(clip("screen/btn1"), 0);
    frame("sent to the back");
    screen.setChildIndex(clip("screen/btn1"), screen.numChildren() - 1);
    frame("brought to the front");
    clip("screen/btn1").setScaleX(2.5);
    frame("stretched");
    EXPECT_GE(incrementalFrames_, 9);
    step("click screen/btnNext\ntick");
    step("tick");
}

TEST_F(IncrementalRender, CopyDraggedOutOfItsPanelThenRemoved) {
    open(14, "a2", 1);  // tanmi2: a copy panel
    step("click screen/btnMenu");
    drag("screen/panelHost/btn7", {"screen/btnPrev"}, 6);
    step("tick");
    ASSERT_GE(clip("screen/host").numChildren(), 1u) << "no copy was made";
    step("click screen/btnRestart\ntick");
    EXPECT_GE(incrementalFrames_, 6);
}

TEST_F(IncrementalRender, DrawingBoardPenStrokesAndAGrowingLine) {
    open(15, "a3", 0);  // game1: a drawing board
    step("move 200 300\ntick");
    step("press 200 300");
    for (int i = 1; i <= 12; ++i) {
        step("move " + std::to_string(200 + i * 25) + " " + std::to_string(300 + (i % 3) * 30) +
             "\ntick");
    }
    step("release 500 330");
    step("click screen/mcColorBoard/btnC1\nclick screen/region/btnL4\ntick");
    step("press 300 450");
    for (int i = 1; i <= 6; ++i) {
        step("move " + std::to_string(300 - i * 20) + " " + std::to_string(450 - i * 15) +
             "\ntick");
    }
    step("release 180 360");
    // A runtime line growing on a clip of the screen's own.
    rt::Graphics& lines = clip("screen").graphics();
    lines.lineStyle(3, 0x2266AA, 0.6);
    lines.moveTo(40, 700);
    for (int i = 1; i <= 5; ++i) {
        lines.lineTo(40 + i * 90, i % 2 != 0 ? 650 : 700);
        frame("line segment " + std::to_string(i));
    }
    lines.clear();
    frame("lines cleared");
    EXPECT_GE(incrementalFrames_, 20);
}

TEST(StageEdge, AFractionalLetterboxShowsNoSeam) {
    // On a 1280x800 display the stage at one scale would end inside a pixel (x = 1066.67).
    const app::Letterbox box = app::Letterbox::fit(1280, 800, 1024, 768);
    ASSERT_EQ(box.width, 1067);
    // Pointer input maps onto the stage as it is drawn: its last pixel edge is the stage's.
    EXPECT_DOUBLE_EQ(box.toStage(box.offsetX + box.width, box.offsetY + box.height).x, 1024);
    EXPECT_DOUBLE_EQ(box.toStage(box.offsetX + box.width, box.offsetY + box.height).y, 768);

    rt::StageInfo info;
    info.background = 0xFFFFFF;
    testsupport::RecordingHost host;
    rt::NullSoundBackend sound;
    rt::Runtime runtime("/nonexistent", host, sound);
    runtime.setStageInfo(info);
    // A screen filling the stage with a darker colour than the stage's own white.
    const rt::ModuleParseResult parsed = rt::parseModule(R"({"format": "volume8-module",
      "version": 1, "root": "Screen", "symbols": {"Screen": {"shapes": [{"items": [
      {"rect": [0, 0, 1024, 768], "fill": "#336699"}]}]}}})");
    ASSERT_TRUE(parsed.module) << parsed.error;
    runtime.stage().addChild(runtime.instantiate(parsed.module, "Screen"));
    app::Renderer renderer;
    app::SurfacePtr frame(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height));
    renderer.renderFrame(frame.get(), runtime.stage(), info, true);
    for (int y : {0, 400, box.height - 1}) {
        EXPECT_EQ(apptest::pixelAt(frame.get(), box.width - 1, y), 0xFF336699u)
            << "the last column shows the screen, not the stage's white, row " << y;
    }
    EXPECT_EQ(apptest::pixelAt(frame.get(), 500, box.height - 1), 0xFF336699u) << "last row";
}

// A full frame leaves out drawings that opaque rectangles above paint over; the picture is the
// one with everything drawn. Covers that hide all, part or nothing of a stroked rectangle and a
// text below them, at fractional places.
TEST(FullFrame, DrawingsUnderOpaqueRectanglesAreLeftOutWithoutChangingAPixel) {
    struct Cover {
        const char* what;
        const char* placement;  // of the cover symbol, a rectangle [-150, -120, 300, 240]
        const char* shape;
    };
    const Cover covers[] = {
        {"covering all", R"("x": 300.3, "y": 250.6)", R"("rect": [-150, -120, 300, 240])"},
        {"the whole stage", R"("x": 512, "y": 384, "scaleX": 4, "scaleY": 4)",
         R"("rect": [-150, -120, 300, 240])"},
        {"short of the stroke", R"("x": 300.3, "y": 250.6)",
         R"("rect": [-100.4, -80.7, 200.8, 161.4])"},
        {"rounded corners", R"("x": 300.3, "y": 250.6)",
         R"("rect": [-110, -90, 220, 180], "radius": 60)"},
        {"turned", R"("x": 300.3, "y": 250.6, "rotation": 45)",
         R"("rect": [-130, -110, 260, 220])"},
        {"translucent", R"("x": 300.3, "y": 250.6, "alpha": 0.98)",
         R"("rect": [-150, -120, 300, 240])"},
        {"translucent fill", R"("x": 300.3, "y": 250.6)",
         R"("rect": [-150, -120, 300, 240], "fillAlpha": 0.5)"},
        {"tinted transparent",
         R"("x": 300.3, "y": 250.6, "colorTransform": {"multiplier": [1, 1, 1, 0.5]})",
         R"("rect": [-150, -120, 300, 240])"},
        {"mirrored", R"("x": 300.3, "y": 250.6, "scaleX": -1)",
         R"("rect": [-150, -120, 300, 240])"},
    };
    for (const Cover& cover : covers) {
        const std::string module = std::string(R"({"format": "volume8-module", "version": 1,
          "root": "Screen", "symbols": {
          "Under": {"shapes": [{"items": [{"rect": [-100, -80, 200, 160], "fill": "#c62828",
            "stroke": 6, "strokeColor": "#1b5e20"}]}],
            "children": [{"text": {"text": "12", "size": 30, "color": "#000000",
              "box": [-20, -20, 60, 40]}}]},
          "Cover": {"shapes": [{"items": [{)") +
                                   cover.shape + R"(, "fill": "#1565c0"}]}]},
          "Screen": {"children": [{"symbol": "Under", "x": 300.3, "y": 250.6},
            {"symbol": "Cover", )" +
                                   cover.placement + R"(}]}}})";
        const rt::ModuleParseResult parsed = rt::parseModule(module);
        ASSERT_TRUE(parsed.module) << cover.what << ": " << parsed.error;
        rt::StageInfo info;
        testsupport::RecordingHost host;
        rt::NullSoundBackend sound;
        rt::Runtime runtime("/nonexistent", host, sound);
        runtime.setStageInfo(info);
        runtime.stage().addChild(runtime.instantiate(parsed.module, "Screen"));
        for (const double scale : {1.0, 1440.0 / 1024}) {
            app::Renderer renderer;
            const app::SurfacePtr frame = apptest::frameSurface(info, scale);
            renderer.renderFrame(frame.get(), runtime.stage(), info, true);
            app::Renderer everything;
            const app::SurfacePtr image = everything.renderImage(runtime.stage(), info, scale);
            EXPECT_EQ(apptest::countDifferentPixels(frame.get(), image.get()), 0)
                << cover.what << " at scale " << scale;
        }
    }
}

}  // namespace
