// DrawingBoard on a screen whose root holds, bottom first: bg (the whole stage), mcBoard
// (600x400 at (100, 100)), frame (20x20 at (100, 100)), mcColorBoard (100x200 at (600, 100),
// over the board's top right corner, swatches btnC0-btnC3 at (610, 110 + 45 k)), region
// (thickness buttons btnL1-btnL4 at (100 + 60 (n - 1), 650)) and mcPen. Everything goes
// through pointer events and frame ticks.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Korvane/Games/DrawingBoard.h"
#include "Korvane/Games/NamedFields.h"
#include "PiecesFixture.h"

namespace {

using Korvane::Games::DrawingBoard;
using Korvane::Games::NamedFields;

constexpr rt::Point kOffBoard{50, 50};      // on bg only
constexpr rt::Point kOverColors{650, 150};  // on the board and on the colour board
constexpr rt::Point kBlue{630, 210};        // btnC2
constexpr rt::Point kYellow{630, 175};      // btnC1

rt::Point Thickness(int number) {
    return {125.0 + 60 * (number - 1), 675};
}

class Board : public kittest::pieces::Screen {
  public:
    Board() : Screen("pieces_board.json") {
        // The board's events bubble to the stage; nothing in the system listens for them.
        runtime.stage().addListener("ShowMouse", [this](rt::Event&) { events.push_back("Show"); });
        runtime.stage().addListener("HideMouse", [this](rt::Event&) { events.push_back("Hide"); });
    }

    // The pointer moves to p and a frame tick samples it.
    void moveTick(rt::Point p) {
        runtime.pointerMove(p);
        runtime.tick();
    }
    // One stroke through `points` (each sampled by a tick), with the button held.
    void stroke(const std::vector<rt::Point>& points) {
        moveTick(points.front());
        runtime.pointerDown(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            moveTick(points[i]);
            runtime.pointerMove({points[i].x + 0.5, points[i].y});  // draws up to the sample
        }
        runtime.pointerUp(points.back());
    }
    void clickTool(rt::Point p) {
        moveTick(p);
        click(p);
    }
    const std::vector<rt::LineSegment>& segments() {
        return draw.StrokeLayer()->graphics().segments();
    }
    rt::Clip& pen() { return *clip("mcPen"); }
    rt::Clip& swatch(int k) {
        return *clip("mcColorBoard")->childByName("btnC" + std::to_string(k));
    }
    rt::Clip& thickness(int n) { return *clip("region")->childByName("btnL" + std::to_string(n)); }

    DrawingBoard draw;
    std::vector<std::string> events;
};

TEST(PiecesDrawingBoard, ConfigurationBuildsTheDrawingAreaAndChoosesThicknessFive) {
    struct Case {
        const char* name;
        int boardIndex;
        int defaultColor;
        std::size_t areaIndex;  // of the drawing area in the root
        rt::Rgb color;
        int penFrame;
        int litSwatch;  // -1: none lit
    };
    // Root children after the board moves into the drawing area: bg, frame, mcColorBoard,
    // region, mcPen and the drawing area (6).
    const std::vector<Case> cases = {
        {"defaults", 1, -1, 1, 0x000000, 1, -1},
        {"board index -1 is the top", -1, -1, 5, 0x000000, 1, -1},
        {"a board index past the top is the top", 10, -1, 5, 0x000000, 1, -1},
        {"board index 0", 0, -1, 0, 0x000000, 1, -1},
        {"default colour 2", 1, 2, 1, 0x0066FF, 4, 2},
        {"a default colour out of range counts as none", 1, 7, 1, 0x000000, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.draw.InitDrawWithTools(b.root, c.boardIndex, c.defaultColor);
        const rt::ClipPtr& area = b.draw.DrawArea();
        EXPECT_EQ(b.root->childIndex(*area), static_cast<int>(c.areaIndex));
        EXPECT_EQ(b.root->numChildren(), 6u);
        EXPECT_EQ(b.clip("mcBoard"), nullptr);  // moved into the drawing area
        ASSERT_EQ(area->numChildren(), 2u);
        EXPECT_EQ(area->childAt(0)->name(), "mcBoard");
        EXPECT_EQ(area->childAt(1), b.draw.StrokeLayer());
        EXPECT_EQ(area->x(), 0);
        EXPECT_TRUE(kittest::pieces::At(*area->childAt(0), {100, 100}));
        EXPECT_EQ(b.draw.Thickness(), 5);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(b.thickness(n).currentFrame(), n == 1 ? 2 : 1) << n;
            EXPECT_EQ(NamedFields::Int(b.thickness(n), NamedFields::kBelong), n - 1);
        }
        EXPECT_EQ(b.draw.CurrentColor(), c.color);
        EXPECT_EQ(b.pen().currentFrame(), c.penFrame);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(b.swatch(k).currentFrame(), k == c.litSwatch ? 2 : 1) << k;
        }
        EXPECT_TRUE(b.segments().empty());
    }
}

TEST(PiecesDrawingBoard, MissingClipFailsConfigurationAndTheBoardStaysInert) {
    Board b;
    b.root->removeChild(*b.clip("mcPen"));
    EXPECT_EQ(kittest::pieces::Missing([&] { b.draw.InitDrawWithTools(b.root); }), "mcPen");
    EXPECT_NE(b.clip("mcBoard"), nullptr);  // nothing was moved
    b.draw.MouseVisible(true);
    b.draw.UnableDraw();
    b.moveTick({200, 200});
    EXPECT_TRUE(b.events.empty());
}

TEST(PiecesDrawingBoard, BeforeConfigurationMouseVisibleAndUnableDrawDoNothing) {
    Board b;
    b.draw.MouseVisible(false);
    b.draw.UnableDraw();
    b.draw.Restart();
    b.draw.ClearBoard();
    EXPECT_TRUE(b.events.empty());
}

TEST(PiecesDrawingBoard, PenFollowsThePointerAndHidesOffTheBoardAndOverTheColourBoard) {
    struct Case {
        const char* name;
        rt::Point at;
        bool penShown;
        const char* event;
    };
    const std::vector<Case> cases = {
        {"on the board", {300, 300}, true, "Hide"},
        {"off the board", kOffBoard, false, "Show"},
        {"on the board under the colour board", kOverColors, false, "Show"},
        {"on the board under other art", {110, 110}, true, "Hide"},
        {"on the thickness buttons", Thickness(2), false, "Show"},
    };
    Board b;
    b.draw.InitDrawWithTools(b.root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.events.clear();
        b.moveTick(c.at);
        EXPECT_TRUE(kittest::pieces::At(b.pen(), c.at));
        EXPECT_EQ(b.root->childIndex(b.pen()), static_cast<int>(b.root->numChildren()) - 1);
        EXPECT_EQ(b.pen().visible(), c.penShown);
        EXPECT_EQ(b.events, std::vector<std::string>{c.event});  // one event per tick
    }
    // A hidden colour board no longer hides the pen.
    b.clip("mcColorBoard")->setVisible(false);
    b.moveTick(kOverColors);
    EXPECT_TRUE(b.pen().visible());
}

TEST(PiecesDrawingBoard, PenAndStrokesTakeNoPointerInput) {
    Board b;
    b.draw.InitDrawWithTools(b.root);
    b.stroke({{300, 300}, {400, 300}});
    b.moveTick({400, 300});
    ASSERT_TRUE(b.pen().visible());
    rt::Clip* under = b.runtime.clipUnder({400, 300});
    EXPECT_NE(under, &b.pen());
    EXPECT_NE(under, b.draw.StrokeLayer().get());
    EXPECT_EQ(under->name(), "mcBoard");
    // A press right at the pen starts a stroke on the board below it.
    b.runtime.pointerDown({400, 300});
    EXPECT_TRUE(b.draw.StrokeOn());
}

TEST(PiecesDrawingBoard, StrokesArePolylinesThroughTheTickSamples) {
    Board b;
    b.draw.InitDrawWithTools(b.root);
    b.stroke({{200, 200}, {250, 220}, {300, 260}});
    const auto& segs = b.segments();
    // The first move after the press comes before the next sample: a dot where it began.
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[0].from, (rt::Point{200, 200}));
    EXPECT_EQ(segs[0].to, (rt::Point{200, 200}));
    EXPECT_EQ(segs[1].from, (rt::Point{200, 200}));
    EXPECT_EQ(segs[1].to, (rt::Point{250, 220}));
    EXPECT_EQ(segs[2].from, (rt::Point{250, 220}));
    EXPECT_EQ(segs[2].to, (rt::Point{300, 260}));
    for (const auto& s : segs) {
        EXPECT_EQ(s.color, 0x000000u);  // black before any swatch
        EXPECT_EQ(s.thickness, 5);
        EXPECT_EQ(s.alpha, 1);
    }
    EXPECT_FALSE(b.draw.StrokeOn());  // the release ended it
    // Moves between two ticks repeat the same end point and add nothing more.
    b.moveTick({400, 400});
    b.runtime.pointerDown({400, 400});
    b.runtime.pointerMove({401, 400});
    b.runtime.pointerMove({402, 400});
    b.runtime.pointerMove({403, 400});
    EXPECT_EQ(segs.size(), 4u);
    b.runtime.tick();
    b.runtime.pointerMove({404, 400});
    b.runtime.pointerMove({405, 400});
    ASSERT_EQ(segs.size(), 5u);
    EXPECT_EQ(segs[4].from, (rt::Point{400, 400}));
    EXPECT_EQ(segs[4].to, (rt::Point{403, 400}));
}

TEST(PiecesDrawingBoard, StrokesBeginOnlyOnTheBoardAndEndWhenThePointerLeavesIt) {
    struct Case {
        const char* name;
        std::vector<rt::Point> path;  // press at the first point, each point ticked
        std::size_t segments;
    };
    const std::vector<Case> cases = {
        {"a press off the board starts nothing, also when moving onto it",
         {kOffBoard, {200, 200}, {300, 300}},
         0},
        {"leaving the board ends the stroke; coming back with the button held draws nothing",
         {{200, 300}, {300, 300}, kOffBoard, {300, 350}, {350, 350}},
         2},
        {"entering the colour board ends the stroke",
         {{500, 250}, {550, 250}, kOverColors, {550, 250}},
         2},
        {"a press on art above the board starts a stroke", {{110, 110}, {200, 200}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.draw.InitDrawWithTools(b.root);
        b.stroke(c.path);
        EXPECT_EQ(b.segments().size(), c.segments);
    }
}

TEST(PiecesDrawingBoard, StrokesCountAsDrawingAreaForThePen) {
    Board b;
    b.draw.InitDrawWithTools(b.root);
    b.clickTool(Thickness(4));  // 15 thick
    b.stroke({{600, 400}, {699, 400}});
    b.moveTick({705, 400});  // off the board, on the stroke's end
    EXPECT_TRUE(b.pen().visible());
    b.moveTick({720, 400});
    EXPECT_FALSE(b.pen().visible());
}

TEST(PiecesDrawingBoard, SwatchAndThicknessChoicesHoldForLaterStrokesOnly) {
    Board b;
    b.draw.InitDrawWithTools(b.root);
    b.stroke({{200, 200}, {300, 200}});
    b.clickTool(kBlue);
    EXPECT_EQ(b.draw.CurrentColor(), 0x0066FFu);
    EXPECT_EQ(b.pen().currentFrame(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(b.swatch(k).currentFrame(), k == 2 ? 2 : 1) << k;
    }
    b.clickTool(Thickness(3));
    EXPECT_EQ(b.draw.Thickness(), 10);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(b.thickness(n).currentFrame(), n == 3 ? 2 : 1) << n;
    }
    b.stroke({{200, 300}, {300, 300}});
    b.clickTool(kYellow);
    EXPECT_EQ(b.pen().currentFrame(), 3);
    const auto& segs = b.segments();
    ASSERT_EQ(segs.size(), 4u);  // two strokes of a dot and a line each
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(segs[i].color, i < 2 ? 0x000000u : 0x0066FFu) << i;
        EXPECT_EQ(segs[i].thickness, i < 2 ? 5 : 10) << i;
    }
}

TEST(PiecesDrawingBoard, ResetsKeepTheThickness) {
    struct Case {
        const char* name;
        void (DrawingBoard::*reset)();
        rt::Rgb color;  // for new strokes afterwards
        int penFrame;
        int blueSwatchFrame;              // lit while its colour stays current
        std::vector<std::string> events;  // dispatched by the reset itself
    };
    const std::vector<Case> cases = {
        {"Restart", &DrawingBoard::Restart, 0x000000, 1, 1, {}},
        {"ClearBoard", &DrawingBoard::ClearBoard, 0x0066FF, 4, 2, {}},
        {"UnableDraw", &DrawingBoard::UnableDraw, 0x0066FF, 4, 2, {"Show"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.draw.InitDrawWithTools(b.root);
        b.clickTool(kBlue);
        b.clickTool(Thickness(4));
        b.stroke({{200, 200}, {300, 200}});
        ASSERT_FALSE(b.segments().empty());
        b.events.clear();
        (b.draw.*c.reset)();
        EXPECT_EQ(b.events, c.events);
        EXPECT_TRUE(b.segments().empty());
        EXPECT_EQ(b.pen().currentFrame(), c.penFrame);
        EXPECT_EQ(b.swatch(2).currentFrame(), c.blueSwatchFrame);
        EXPECT_EQ(b.thickness(4).currentFrame(), 2);
        b.stroke({{200, 300}, {300, 300}});  // drawing goes on at once
        ASSERT_EQ(b.segments().size(), 2u);
        EXPECT_EQ(b.segments()[1].color, c.color);
        EXPECT_EQ(b.segments()[1].thickness, 15);
    }
}

TEST(PiecesDrawingBoard, RestartWithADefaultColourLightsIt) {
    Board b;
    b.draw.InitDrawWithTools(b.root, 1, 1);
    b.clickTool(kBlue);
    b.draw.Restart();
    EXPECT_EQ(b.draw.CurrentColor(), 0xFFFF00u);
    EXPECT_EQ(b.pen().currentFrame(), 3);
    EXPECT_EQ(b.swatch(1).currentFrame(), 2);
    EXPECT_EQ(b.swatch(2).currentFrame(), 1);
}

TEST(PiecesDrawingBoard, StoppedScreenDoesNoMoreFrameWork) {
    Board b;
    b.draw.InitDrawWithTools(b.root);
    b.moveTick({300, 300});
    b.runtime.stopTree(*b.root);
    b.events.clear();
    b.moveTick({400, 400});
    EXPECT_TRUE(kittest::pieces::At(b.pen(), {300, 300}));
    EXPECT_TRUE(b.events.empty());
}

TEST(PiecesDrawingBoard, NeitherTheBoardNorTheScreenDanglesWhenTheOtherGoes) {
    {
        // The board goes first: its listeners go with it.
        kittest::pieces::Screen s("pieces_board.json");
        auto board = std::make_unique<DrawingBoard>();
        board->InitDrawWithTools(s.root);
        board.reset();
        s.runtime.pointerMove({300, 300});
        s.runtime.tick();
        s.click(kBlue);
        s.runtime.pointerDown({300, 300});
        s.runtime.pointerMove({310, 300});
        s.runtime.pointerUp({310, 300});
        EXPECT_FALSE(s.root->hasListener(rt::events::kEnterFrame));
    }
    {
        // The screen leaves the stage and is dropped: the board does nothing more.
        Board b;
        b.draw.InitDrawWithTools(b.root);
        b.runtime.stage().removeChild(*b.root);
        b.root.reset();
        b.events.clear();
        b.moveTick({300, 300});
        b.draw.MouseVisible(true);
        b.draw.Restart();
        EXPECT_TRUE(b.events.empty());
    }
}

}  // namespace
