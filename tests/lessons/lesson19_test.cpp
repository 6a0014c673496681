// Lesson 19 played on the placeholder tree: the shapes onto their hidden places of baobao, the
// places in a row, marks by number and by place, links, and the count with the colouring by a
// table of plays; the replay of tanmi1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Builds the answers for lesson 19 from small script pieces (a gate tap, runs of clicks, named
// moves) and feeds them to Play row by row, so that a wrong answer is mostly a right one with one
// piece changed. Two further tests open a screen directly and follow frame numbers through ticks,
// clicks and Restart, which a verdict would not reveal. The shared pieces are globals copied into
// the table, so they have to stand above it.
constexpr int kLesson = 19;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Pieces onto places: {piece, place} with their full names.
std::string Moves(const std::vector<std::pair<std::string, std::string>>& moves) {
    // Whole names are needed because the roles change between games: baobao moves a pieces onto b
    // places, while game1 and game3 move b pieces onto btn places.
    std::string script;
    for (const auto& [piece, place] : moves) {
        script += DragTo(piece, place);
    }
    return script;
}

// Opens the marking in game2 and game6. Taps made before it don't count, as the row with six ducks
// and no gate shows.
const std::string kGate = "click screen/color0\n";
// b4, the card with the 5, is left out on purpose and serves the rows that add it or put it in the
// place of another.
const std::string kGame3 = Moves({{"b2", "btn0"}, {"b0", "btn1"}, {"b3", "btn2"}, {"b1", "btn3"}});
// game5: cells 1-3 and 11-14 coloured without choosing the swatch (colour 0 is current).
const std::string kCells = Clicks("b", 0, 2) + Clicks("b", 10, 13);
// The first two counts agree with kCells: three cells from b0 to b2 and four from b10 to b13. The
// third place takes a 0.
const std::vector<Step> kCounts = {Put(3, 0), Put(4, 1), Put(0, 2)};
// Already contains the gate, so rows using it must not add another. Names count from 0, which
// makes btn20 the flag 21 of the row that leaves it out.
const std::string kFlags = kGate + Clicks("btn", 0, 6) + "click screen/btn20\n";

// game2 judges by place: the first six ducks pass and the last six fail. The balloons of game6 are
// judged by number, so Btn0 to Btn5 and Btn3 to Btn8 both pass. Names there differ by case alone:
// btn is a flag and Btn a balloon. In game3 an extra 5 beside the right card does no harm, but a 5
// in its place fails.
const ScriptScenario kPlays[] = {
    {"baobao", "the circle alone on its place", {}, Moves({{"a1", "b1"}}), kPraise},
    {"baobao",
     "circle, triangle and star on their places",
     {},
     Moves({{"a1", "b1"}, {"a3", "b2"}, {"a4", "b3"}}),
     kPraise},
    {"baobao",
     "the square on the star's place, the others right",
     {},
     Moves({{"a1", "b1"}, {"a3", "b2"}, {"a2", "b3"}}),
     kTryAgain},
    {"baobao", "the triangle on the circle's place", {}, Moves({{"a3", "b1"}}), kTryAgain},
    {"baobao", "no shape on any place", {}, "", kTryAgain},
    {"game1",
     "1 on 1st, 2 on 2nd, 3 on 3rd",
     {},
     Moves({{"b1", "btn0"}, {"b2", "btn1"}, {"b0", "btn2"}}),
     kPraise},
    {"game1",
     "1 and 2 swapped",
     {},
     Moves({{"b2", "btn0"}, {"b1", "btn1"}, {"b0", "btn2"}}),
     kTryAgain},
    {"game2", "the first six ducks", {}, kGate + Clicks("btn", 0, 5), kPraise},
    {"game2", "five ducks", {}, kGate + Clicks("btn", 0, 4), kTryAgain},
    {"game2", "seven ducks", {}, kGate + Clicks("btn", 0, 6), kTryAgain},
    {"game2", "the last six ducks", {}, kGate + Clicks("btn", 11, 16), kTryAgain},
    {"game2", "six ducks tapped before the crayons", {}, Clicks("btn", 0, 5), kTryAgain},
    {"game3", "each card on its place, 5 left over", {}, kGame3, kPraise},
    {"game3",
     "the 5 snapped onto the 3rd place beside the 3",
     {},
     kGame3 + DragTo("b4", "btn0"),
     kPraise},
    {"game3",
     "the 5 on the 3rd place instead of the 3",
     {},
     Moves({{"b4", "btn0"}, {"b0", "btn1"}, {"b3", "btn2"}, {"b1", "btn3"}}),
     kTryAgain},
    {"game4", "4, 8 and 5 linked to their dots", {}, Links({{0, 2}, {1, 4}, {3, 5}}), kPraise},
    {"game4", "8 and 5 swapped", {}, Links({{0, 2}, {1, 5}, {3, 4}}), kTryAgain},
    {"game5", "the cells coloured and counted", kCounts, kCells, kPraise},
    {"game5", "one cell too many", kCounts, kCells + "click screen/b5\n", kTryAgain},
    {"game5",
     "the cells right, 3 and 4 swapped",
     {Put(4, 0), Put(3, 1), Put(0, 2)},
     kCells,
     kTryAgain},
    {"game5", "the cells right, no counts", {}, kCells, kTryAgain},
    {"game6", "the flags and six balloons", {}, kFlags + Clicks("Btn", 0, 5), kPraise},
    {"game6", "the flags and another six balloons", {}, kFlags + Clicks("Btn", 3, 8), kPraise},
    {"game6", "the flags and seven balloons", {}, kFlags + Clicks("Btn", 0, 6), kTryAgain},
    {"game6", "the flags and five balloons", {}, kFlags + Clicks("Btn", 0, 4), kTryAgain},
    {"game6",
     "flag 21 missing, six balloons",
     {},
     kGate + Clicks("btn", 0, 6) + Clicks("Btn", 0, 5),
     kTryAgain},
};

class Lesson19 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson19, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson19, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson19Screen : public OnTree<> {};

TEST_F(Lesson19Screen, Tanmi1ReplaysFromFrameTwoAndRestartsAtOne) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    EXPECT_EQ(mc->currentFrame(), 1);
    // The click goes to frame 2 at once and each tick adds one, so five ticks lead to frame 7.
    play.Run("click screen/btn\ntick 5");
    EXPECT_EQ(mc->currentFrame(), 7);
    play.Run("click screen/btn");
    EXPECT_EQ(mc->currentFrame(), 2) << "a second press starts it again";
    // Far more ticks than needed, so that a clip that looped would be likely to show another frame
    // than its last.
    play.Run("tick 100");
    EXPECT_EQ(mc->currentFrame(), mc->totalFrames()) << "it stops at its end";
    play.Restart();
    // Ticks after Restart show that the clip is stopped on frame 1 and not merely passing through
    // it.
    play.Run("tick 3");
    EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(Lesson19Screen, Game6OneTapOnTheCrayonsOpensBothGates) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game6"));
    // With the gate shut both stay on frame 2, the unmarked one; a marked flag or balloon shows
    // frame 1.
    play.Run("click screen/btn0\nclick screen/Btn0");
    EXPECT_EQ(play.Clip("btn0")->currentFrame(), 2);
    EXPECT_EQ(play.Clip("Btn0")->currentFrame(), 2);
    play.Run(kGate + "click screen/btn0\nclick screen/Btn0");
    EXPECT_EQ(play.Clip("btn0")->currentFrame(), 1);
    EXPECT_EQ(play.Clip("Btn0")->currentFrame(), 1);
    play.Restart();
    EXPECT_EQ(play.Clip("Btn0")->currentFrame(), 2);
    play.Run("click screen/Btn0");
    EXPECT_EQ(play.Clip("Btn0")->currentFrame(), 1) << "the gate stays open";
}

}  // namespace
}  // namespace lessontest
