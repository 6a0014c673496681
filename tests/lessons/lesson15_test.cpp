// Lesson 15 played on the placeholder tree: every drawing board drawn on, recoloured,
// restarted and drawn on again; nothing is judged.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LessonPlay.h"
#include "lessons/lessonkit/DrawingScreen.h"

namespace lessontest {
namespace {

// Draws on each board of lesson 15 with simulated pointer moves and reads the result back as line
// segments. Stroke makes the input, Strokes fetches the segments from the current screen, and
// ExpectStrokes compares colour and thickness from a given index on. The table test runs one
// course on all boards, and the fixture tests check the layer order of tanmi1 and the state of
// game2 after leaving and coming back.
constexpr int kLesson = 15;
constexpr rt::Rgb kBlack = 0x000000;
constexpr rt::Rgb kYellow = 0xFFFF00;

// Looks at the screen that is current at the time of the call, so call it again after moving to
// another screen. The exception makes gtest fail the test where a null pointer would crash it.
const lessons::DrawingScreen& Board(const LessonPlay& play) {
    const auto* screen = dynamic_cast<const lessons::DrawingScreen*>(play.Screen().get());
    if (screen == nullptr) {
        throw std::runtime_error("not a drawing screen");
    }
    return *screen;
}

// This refers to the board's own list, which grows and empties with the drawing. A test that needs
// an earlier state must save it, as the count of black segments below does.
const std::vector<rt::LineSegment>& Strokes(const LessonPlay& play) {
    return Board(play).board().StrokeLayer()->graphics().segments();
}

// A stroke on the board: three samples, so two segments.
void Stroke(LessonPlay& play, int x, int y) {
    const auto at = [](int px, int py) { return std::to_string(px) + " " + std::to_string(py); };
    // For x = 200 and y = 300 the pointer goes through (200, 300), (260, 330) and (320, 380), with
    // a tick after each move.
    play.Run("move " + at(x, y) + "\ntick\npress " + at(x, y) + "\nmove " + at(x + 60, y + 30) +
             "\ntick\nmove " + at(x + 120, y + 80) + "\ntick\nrelease " + at(x + 120, y + 80));
}

// Segments from `from` on, each of this colour and thickness.
void ExpectStrokes(const LessonPlay& play, std::size_t from, rt::Rgb colour, double thickness) {
    const auto& segments = Strokes(play);
    // With no new segments the loop below would check nothing and pass. A failed ASSERT leaves
    // this function only; the calling test goes on.
    ASSERT_GT(segments.size(), from) << "nothing was drawn";
    for (std::size_t i = from; i < segments.size(); ++i) {
        EXPECT_EQ(segments[i].color, colour) << "segment " << i;
        EXPECT_EQ(segments[i].thickness, thickness) << "segment " << i;
    }
}

struct BoardPlay {
    const char* module;
    bool restartKeepsColour;  // tanmi1: its restart clears the strokes only
};

void PrintTo(const BoardPlay& row, std::ostream* out) {
    *out << row.module;
}

const BoardPlay kBoards[] = {
    {"baobao", false}, {"tanmi1", true}, {"tanmi2", false}, {"game1", false}, {"game2", false},
    {"game3", false},  {"game4", false}, {"game5", false},  {"game6", false},
};

class Lesson15 : public OnTree<::testing::TestWithParam<BoardPlay>> {};

TEST_P(Lesson15, DrawChooseYellowAndThickness10RestartDrawAgain) {
    const BoardPlay& row = GetParam();
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open(row.module)) << Join(play.Since());

    Stroke(play, 200, 300);
    ExpectStrokes(play, 0, kBlack, 5);
    // Marks the border between the two strokes: segments below this index must stay black, those
    // from it on must be yellow.
    const std::size_t black = Strokes(play).size();

    play.Run("click screen/mcColorBoard/btnC1\nclick screen/region/btnL3");
    EXPECT_EQ(play.Clip("mcPen")->currentFrame(), 3);
    Stroke(play, 300, 400);
    ExpectStrokes(play, black, kYellow, 10);
    // A later colour leaves earlier strokes black.
    EXPECT_EQ(Strokes(play)[black - 1].color, kBlack);

    // The step is skipped on a board that has no check button.
    if (play.Clip("btnCheck")) {
        EXPECT_EQ(Name(play.Check()), std::string(Name(Feedback::None)))
            << "the check button judges nothing";
    }

    const auto lines = play.Restart();
    EXPECT_TRUE(Strokes(play).empty()) << "the board is empty after a restart";
    // Comparing the two flags checks both ways: the trace must appear where the colour is kept and
    // must be missing elsewhere.
    EXPECT_EQ(Has(lines, "trace: restart"), row.restartKeepsColour) << Join(lines);
    EXPECT_EQ(play.Clip("mcPen")->currentFrame(), row.restartKeepsColour ? 3 : 1);
    EXPECT_EQ(play.Clip("mcColorBoard/btnC1")->currentFrame(), row.restartKeepsColour ? 2 : 1)
        << "lit while its colour stays current";
    // The thickness outlives the restart on every board, so the next stroke is 10 thick even where
    // the colour has gone back to black.
    EXPECT_EQ(play.Clip("region/btnL3")->currentFrame(), 2);

    Stroke(play, 200, 300);
    ExpectStrokes(play, 0, row.restartKeepsColour ? kYellow : kBlack, 10);
}

INSTANTIATE_TEST_SUITE_P(Boards, Lesson15, ::testing::ValuesIn(kBoards),
                         [](const auto& p) { return std::string(p.param.module); });

class Lesson15Screen : public Lesson15 {};

TEST_F(Lesson15Screen, Tanmi1DrawsOverItsFirstTenClips) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr root = play.Screen();
    const rt::ClipPtr area = Board(play).board().DrawArea();
    ASSERT_EQ(area->parent(), root.get());
    // Children with a higher index are drawn on top, so index 10 means that ten clips, 0 to 9, lie
    // beneath the strokes.
    EXPECT_EQ(root->childIndex(*area), 10);
    // The numbers to trace lie under the strokes, the tools above them.
    for (int n = 11; n <= 18; ++n) {
        const rt::ClipPtr num = play.Clip("num" + std::to_string(n));
        ASSERT_TRUE(num);
        EXPECT_LT(root->childIndex(*num), 10) << "num" << n;
    }
    EXPECT_GT(root->childIndex(*play.Clip("mcColorBoard")), 10);
}

TEST_F(Lesson15Screen, LeavingByNextAndComingBackGivesAFreshBoard) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game2"));
    play.Run("click screen/mcColorBoard/btnC2\nclick screen/region/btnL4");
    Stroke(play, 200, 300);
    // Unlike a restart, leaving the screen also resets the thickness: btnL1 is lit again and the
    // next stroke is 5 thick.
    play.Run("click screen/btnNext\ntick\nclick screen/btnPrev\ntick");
    EXPECT_TRUE(Strokes(play).empty());
    EXPECT_EQ(play.Clip("mcPen")->currentFrame(), 1);
    EXPECT_EQ(play.Clip("region/btnL1")->currentFrame(), 2);
    EXPECT_EQ(play.Clip("mcColorBoard/btnC2")->currentFrame(), 1);
    Stroke(play, 200, 300);
    ExpectStrokes(play, 0, kBlack, 5);
}

}  // namespace
}  // namespace lessontest
