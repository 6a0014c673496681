// DrawLine on a screen root with two boxes, driven by the runtime's pointer moves.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Korvane/Games/DrawLine.h"
#include "MarksFixture.h"

namespace {

using kittest::marks::ModuleBuilder;
using kittest::marks::Screen;
using Korvane::Games::DrawLine;

ModuleBuilder LineScreen() {
    ModuleBuilder m("game1");
    kittest::marks::Family(m, "p", 2, 1, 100);
    return m;
}

// A single segment after several moves is what tells a redraw from an appended trail. ASSERT_*
// returns from this helper only, so the calling test goes on after a failure here.
void ExpectOneSegment(const rt::ClipPtr& line, rt::Point from, rt::Point to) {
    ASSERT_TRUE(line);
    const auto& segments = line->graphics().segments();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].from, from);
    EXPECT_EQ(segments[0].to, to);
    EXPECT_EQ(segments[0].thickness, 3);
    EXPECT_EQ(segments[0].color, 0xFF0000u);
    EXPECT_EQ(segments[0].alpha, 1);
}

class LinkLines : public ::testing::Test {
  protected:
    Screen s{LineScreen()};
    DrawLine lines;
    // The stage's move listener stands for a running redraw: the tests expect it gone as soon as
    // no line is being drawn.
    bool StageListens() { return s.world.Runtime().stage().hasListener(rt::events::kMouseMove); }
    // StartDraw takes no position and begins at the runtime's current pointer, so the move has to
    // come before it.
    void StartAt(rt::Point p) {
        s.Move(p);
        lines.StartDraw();
    }
};

TEST_F(LinkLines, RubberBandFollowsEveryMoveUntilStopped) {
    lines.InitLine(3, 0xFF0000, s.root);
    StartAt({100, 50});
    const rt::ClipPtr line = lines.GetCrtLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(s.root->childAt(s.root->numChildren() - 1), line) << "the line is the top child";
    EXPECT_TRUE(line->graphics().empty());
    s.Move({130, 80});
    s.Move({160, 90});  // over the bare stage, which hears it too
    // The end at {130, 80} was drawn and then replaced: the start stays at {100, 50} and only the
    // end moves.
    ExpectOneSegment(line, {100, 50}, {160, 90});
    s.Move(s.At("p1"));  // over a placed clip
    ExpectOneSegment(line, {100, 50}, s.At("p1"));
    lines.StopLine();
    EXPECT_FALSE(StageListens());
    s.Move({400, 400});
    ExpectOneSegment(line, {100, 50}, s.At("p1"));
}

TEST_F(LinkLines, LinesTakeNoPointerInput) {
    lines.InitLine(3, 0xFF0000, s.root);
    StartAt({0, 100});
    // The line now lies on y 100 from x 0 to 600, so {400, 100} below is on the line but on
    // neither point, and the runtime must still find nothing there.
    s.Move({600, 100});  // across p0 and p1
    lines.StopLine();
    EXPECT_EQ(s.world.Runtime().clipUnder(s.At("p0")), s.Child("p0").get());
    EXPECT_EQ(s.world.Runtime().clipUnder({400, 100}), nullptr);
}

TEST_F(LinkLines, StartedAndStoppedWithoutMoveShowsNothing) {
    lines.InitLine(3, 0xFF0000, s.root);
    StartAt({10, 10});
    lines.StopLine();
    EXPECT_TRUE(lines.GetCrtLine()->graphics().empty());
}

TEST_F(LinkLines, BeforeInitLineNothingHappens) {
    lines.StopLine();
    lines.StartDraw();
    lines.ClearLines();
    lines.ClearLastLine();
    EXPECT_FALSE(lines.GetCrtLine());
    EXPECT_FALSE(StageListens());
}

TEST_F(LinkLines, ClearLinesDelLineAndClearLastLine) {
    const std::size_t base = s.root->numChildren();
    lines.InitLine(3, 0xFF0000, s.root);
    for (int i = 0; i < 3; ++i) {
        StartAt({10.0 * i, 10});
        s.Move({50, 50});
        lines.StopLine();
    }
    // Lines() hands out weak references. The lock keeps the first clip alive after its removal, so
    // that it can be passed to DelLine a second time.
    const rt::ClipPtr first = lines.Lines()[0].lock();
    EXPECT_EQ(s.root->numChildren(), base + 3);
    lines.ClearLastLine();
    EXPECT_EQ(lines.Lines().size(), 2u);
    EXPECT_EQ(s.root->numChildren(), base + 2);
    // DelLine takes away the child alone, where ClearLastLine also shortened the list; that is why
    // 2 entries are still there further down.
    lines.DelLine(first);
    EXPECT_EQ(s.root->numChildren(), base + 1);
    lines.DelLine(first);  // no longer a child
    lines.DelLine(nullptr);
    EXPECT_EQ(s.root->numChildren(), base + 1);
    lines.ClearLines();
    EXPECT_EQ(s.root->numChildren(), base);
    EXPECT_EQ(lines.Lines().size(), 2u) << "the list keeps its length";
    // The entries left behind no longer lead to a child of the root, and a second clearing must
    // pass over them.
    lines.ClearLines();
    EXPECT_EQ(s.root->numChildren(), base);
    lines.InitLine(3, 0xFF0000, s.root);
    EXPECT_TRUE(lines.Lines().empty());
}

TEST_F(LinkLines, RemovingTheCurrentLineStopsItsRedraw) {
    lines.InitLine(3, 0xFF0000, s.root);
    StartAt({10, 10});
    // StopLine is not called: removing the clip itself has to end the listening.
    lines.ClearLines();
    EXPECT_FALSE(StageListens());
}

TEST_F(LinkLines, ScreenLeavingTheStageStopsTheLine) {
    lines.InitLine(3, 0xFF0000, s.root);
    StartAt({10, 10});
    s.Move({20, 20});
    const rt::ClipPtr line = lines.GetCrtLine();
    // The line leaves the stage along with its parent, the root, and must stop although nobody
    // touched the line itself.
    s.world.Runtime().stage().removeChild(*s.root);
    EXPECT_FALSE(StageListens()) << "no stage listener is left behind";
    s.Move({300, 300});
    ExpectOneSegment(line, {10, 10}, {20, 20});
    // Started off the stage: no pointer can be read, the line stays empty.
    lines.StartDraw();
    EXPECT_FALSE(StageListens());
}

TEST_F(LinkLines, NothingDanglesWhenEitherSideGoes) {
    {
        DrawLine other;
        other.InitLine(3, 0xFF0000, s.root);
        other.StartDraw();
        EXPECT_TRUE(StageListens());
    }
    EXPECT_FALSE(StageListens()) << "the object took its listener with it";
    s.Move({5, 5});

    // A container destroyed while a line is drawn (the line with it).
    auto container = std::make_shared<rt::Clip>();
    s.world.Runtime().stage().addChild(container);
    lines.InitLine(3, 0xFF0000, container);
    lines.StartDraw();
    s.world.Runtime().stage().removeChild(*container);
    // With the test's own reference gone, the move and the two clears below must cope with
    // references that no longer lead anywhere.
    container.reset();
    s.Move({50, 50});
    lines.ClearLines();
    lines.ClearLastLine();
    EXPECT_FALSE(lines.GetCrtLine());
    EXPECT_FALSE(StageListens());
}

}  // namespace
