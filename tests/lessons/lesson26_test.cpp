// Lesson 26 played on the placeholder tree: numbers in the order of their dot cards, pictures
// painted with one of nine colours, the animal at the front of the line, six pictures on a
// grid of 33 cells, three things into their places, and the scene's frame reveal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "PieceMoves.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays lesson 26 from three tables: tile drops, painting scripts, and scripts of marks and placed
// pieces. Each suite passes its rows to Play, which compares the feedback with the row's. The
// tests after them open a screen through LessonPlay and read frames and visibility directly,
// mainly to show what a click changes and what Restart undoes.
constexpr int kLesson = 26;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Ends in a newline so that further script lines can follow. In game2 a mark made before it does
// not count.
const std::string kGate = "click screen/color0\n";
// game4: picture k onto cell kCells[k].
const std::vector<int> kCells = {2, 8, 12, 19, 25, 31};

// Returns the right cells with one picture moved; kCells itself is not changed. CellsWith(0, 3)
// gives 3, 8, 12, 19, 25, 31, and a cell of -1 leaves the picture at home. piece must be below 6,
// as it is not checked.
std::vector<int> CellsWith(std::size_t piece, int cell) {
    std::vector<int> cells = kCells;
    cells[piece] = cell;
    return cells;
}

const Scenario kTilePlays[] = {
    {"baobao",
     "each box the count of its dots",
     {Put(3, 0), Put(1, 1), Put(5, 2), Put(2, 3), Put(4, 4)},
     kPraise},
    {"baobao",
     "1 to 5 straight along",
     {Put(1, 0), Put(2, 1), Put(3, 2), Put(4, 3), Put(5, 4)},
     kTryAgain},
    {"baobao", "the last box empty", {Put(3, 0), Put(1, 1), Put(5, 2), Put(2, 3)}, kTryAgain},
};

// Paint takes the colour first and then the pictures it is used on. A tap before any colour is
// chosen turns the apple gray, which fails, but painting it red later is accepted: the last colour
// counts.
const ScriptScenario kPaintPlays[] = {
    {"game1",
     "apple red, sun yellow, fish blue",
     {},
     Paint(1, "b", {0}) + Paint(3, "b", {1}) + Paint(5, "b", {2}),
     kPraise},
    {"game1",
     "apple and fish swapped",
     {},
     Paint(5, "b", {0}) + Paint(3, "b", {1}) + Paint(1, "b", {2}),
     kTryAgain},
    {"game1",
     "the apple tapped before any colour stays gray",
     {},
     "click screen/b0\n" + Paint(3, "b", {1}) + Paint(5, "b", {2}),
     kTryAgain},
    {"game1",
     "the gray apple painted red afterwards",
     {},
     "click screen/b0\n" + Paint(3, "b", {1}) + Paint(5, "b", {2}) + Paint(1, "b", {0}),
     kPraise},
    {"game1", "the fish left white", {}, Paint(1, "b", {0}) + Paint(3, "b", {1}), kTryAgain},
    {"game3",
     "grapes purple, carrot orange, leaf green",
     {},
     Paint(6, "b", {0}) + Paint(2, "b", {1}) + Paint(4, "b", {2}),
     kPraise},
    {"game3",
     "the grapes pink",
     {},
     Paint(7, "b", {0}) + Paint(2, "b", {1}) + Paint(4, "b", {2}),
     kTryAgain},
};

// In game2 a second tap removes the mark, so btn0 tapped twice is as wrong as no mark. Placed
// reads its list by piece: in game5, 1, 0, 2 puts piece 0 on area1 and piece 1 on area0, and -1
// leaves a piece out.
const ScriptScenario kPlays[] = {
    {"game2", "the front animal marked", {}, kGate + "click screen/btn0\n", kPraise},
    {"game2", "the front animal before the gate", {}, "click screen/btn0\n", kTryAgain},
    {"game2",
     "a second animal marked too",
     {},
     kGate + Clicks("btn", 0, 0) + Clicks("btn", 5, 5),
     kTryAgain},
    {"game2", "the last animal marked", {}, kGate + "click screen/btn7\n", kTryAgain},
    {"game2",
     "the front animal tapped twice",
     {},
     kGate + Clicks("btn", 0, 0) + Clicks("btn", 0, 0),
     kTryAgain},
    {"game4", "every picture on its shadow", {}, Placed("b", "btn", kCells), kPraise},
    {"game4", "the star one cell to the right", {}, Placed("b", "btn", CellsWith(0, 3)), kTryAgain},
    {"game4",
     "the star and the circle swapped",
     {},
     Placed("b", "btn", {8, 2, 12, 19, 25, 31}),
     kTryAgain},
    {"game4", "the heart left at home", {}, Placed("b", "btn", CellsWith(5, -1)), kTryAgain},
    {"game5", "each thing in its place", {}, Placed("btn", "area", {0, 1, 2}), kPraise},
    {"game5", "ball and bird swapped", {}, Placed("btn", "area", {1, 0, 2}), kTryAgain},
    {"game5", "the car left out", {}, Placed("btn", "area", {0, 1, -1}), kTryAgain},
};

class Lesson26 : public OnTree<> {};

class Lesson26Tiles : public Lesson26, public ::testing::WithParamInterface<Scenario> {};
TEST_P(Lesson26Tiles, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson26Tiles, ::testing::ValuesIn(kTilePlays),
                         [](const auto& p) { return TestName(p.param); });

// Takes the same parameter type as Lesson26Script; the separate class gives the painting rows a
// suite of their own.
class Lesson26Paint : public Lesson26, public ::testing::WithParamInterface<ScriptScenario> {};
TEST_P(Lesson26Paint, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson26Paint, ::testing::ValuesIn(kPaintPlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson26Script : public Lesson26, public ::testing::WithParamInterface<ScriptScenario> {};
TEST_P(Lesson26Script, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson26Script, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

TEST_F(Lesson26, QingjingShowsTheFrameOfTheLastButton) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("qingjing"));
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    EXPECT_EQ(mc->currentFrame(), 1);
    // The frame is the button number plus 2, since frame 1 is the untouched scene. The three ticks
    // show that the clip stays there and does not play on.
    const auto lines = play.Run("click screen/btn2\ntick 3");
    EXPECT_EQ(mc->currentFrame(), 4) << "btn2 shows frame 4 and stays";
    for (const auto& line : lines) {
        EXPECT_NE(line.rfind("sound: ", 0), 0u) << "a reveal is silent: " << line;
    }
    // Goes straight from one reveal to another, with no click to close the first.
    play.Run("click screen/btn0\ntick");
    EXPECT_EQ(mc->currentFrame(), 2);
    play.Run("click screen/btn3");
    EXPECT_EQ(mc->currentFrame(), 5);
    play.Restart();
    EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(Lesson26, Tanmi1RestartButtonIsPlacedButDoesNothing) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    ASSERT_TRUE(play.Clip("btnRestart"));
    // Run returns what was logged, so an empty result means that the click led to no logged
    // reaction at all.
    EXPECT_TRUE(play.Run("click screen/btnRestart\ntick").empty()) << "not even the click sound";
}

TEST_F(Lesson26, Game2GateStaysOpenAfterRestart) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game2"));
    play.Run("click screen/btn0");
    // In this screen frame 2 is the unmarked state and frame 1 the marked one, so a 2 here means
    // that the click was ignored.
    EXPECT_EQ(play.Clip("btn0")->currentFrame(), 2) << "the gate is still closed";
    play.Run("click screen/color0\nclick screen/btn0");
    EXPECT_EQ(play.Clip("btn0")->currentFrame(), 1);
    // The restart takes back the mark but not the opened gate, which the next click proves by
    // marking at once.
    play.Restart();
    EXPECT_EQ(play.Clip("btn0")->currentFrame(), 2);
    play.Run("click screen/btn0");
    EXPECT_EQ(play.Clip("btn0")->currentFrame(), 1) << "no second tap on the gate needed";
}

TEST_F(Lesson26, Game5SnappedThingHidesAndItsPlaceShowsIt) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game5"));
    // area2 is not the right place for btn1, which belongs on area1, yet the piece still snaps
    // there: placing and judging are separate.
    play.Run(DragTo("btn1", "area2"));
    EXPECT_FALSE(play.Clip("btn1")->visible());
    EXPECT_EQ(play.Clip("area2")->currentFrame(), 3) << "the place shows the bird";
    EXPECT_EQ(play.Clip("area1")->currentFrame(), 1);
    play.Restart();
    EXPECT_TRUE(play.Clip("btn1")->visible());
    EXPECT_EQ(play.Clip("area2")->currentFrame(), 1);
}

}  // namespace
}  // namespace lessontest
