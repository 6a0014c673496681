// Lesson 20 played on the placeholder tree: the sentences of equal addends with tiles and with
// stamped copies, the placing and the linking games by a table of plays; the equation reveal of
// tanmi1 and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Checks lesson 20 mainly through number sentences written as plain lists, where an entry's index
// is its area; Answer turns a list into steps and Then adds steps after it. Wrong answers come
// from the same lists with one area left out or one piece dropped on top, and Play compares the
// feedback. The two Lesson20Screen tests drive tanmi1 and tanmi2 themselves, because what matters
// there is which clips are visible and how many copies exist.
constexpr int kLesson = 20;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Each entry onto its area, in area order, leaving out area `leaveOut`.
const std::vector<int> kBaobao = {1, 1, 1, 1, 1, 5, 2, 2, 2, 2, 2, 10};
// The addends come first and the sum last, so area 3 holds the 15; leaving out area 3 empties the
// sum box.
const std::vector<int> kGame1 = {5, 5, 5, 15};
// Three sentences of four areas each, with the sums on areas 3, 7 and 11. The 3 is needed four
// times, once as a sum and three times as an addend, which is just what its limit allows.
const std::vector<int> kGame3 = {1, 1, 1, 3, 2, 2, 2, 6, 3, 3, 3, 9};
const std::vector<int> kGame4 = {3, 3, 3, 9, 5, 5, 5, 15};
// Sentences of five areas with sums on 4, 9 and 14. The tens take four copies of 10, and the rows
// with a spare 10 use one more.
const std::vector<int> kGame6 = {2, 2, 2, 2, 8, 5, 5, 5, 5, 20, 10, 10, 10, 10, 40};
// baobao's tiles: btn0-btn4 show 1, btn5-btn9 show 2, then 5, 10 and 11.
const std::vector<Step> kBaobaoSwapped = {Tile(4, 0), Tile(3, 1),  Tile(2, 2),  Tile(1, 3),
                                          Tile(0, 4), Tile(10, 5), Tile(9, 6),  Tile(6, 7),
                                          Tile(7, 8), Tile(8, 9),  Tile(5, 10), Tile(11, 11)};

// Put names a value and Tile a particular tile, so the swapped row shows that baobao judges what a
// tile shows and not which tile it is. The order inside Then matters for stamped copies: a 10 put
// on area 4 after the 8 spoils the sum, while a 10 put there before it is covered and does no
// harm. Rows expecting None test the copy limits through Shown and Hidden.
const ScriptScenario kPlays[] = {
    {"baobao", "five ones and five twos", Answer(kBaobao), "", kPraise},
    {"baobao", "equal tiles in other orders", kBaobaoSwapped, "", kPraise},
    {"baobao", "the 11 over the sum 10", Then(Answer(kBaobao), {Put(11, 11)}), "", kTryAgain},
    {"baobao", "one box empty", Answer(kBaobao, 7), "", kTryAgain},
    {"baobao", "the rows swapped", Answer({2, 2, 2, 2, 2, 10, 1, 1, 1, 1, 1, 5}), "", kTryAgain},
    {"game1", "5 + 5 + 5 = 15", Answer(kGame1), "", kPraise},
    {"game1", "the sum 14", Answer({5, 5, 5, 14}), "", kTryAgain},
    {"game1",
     "the 5 hides after its third copy",
     {Put(5, 0), Put(5, 1), Shown(5), Put(5, 2), Hidden(5), Shown(15)},
     "",
     Feedback::None},
    {"game1", "the sum box empty", Answer(kGame1, 3), "", kTryAgain},
    {"game2",
     "each card on its sum",
     {},
     DragTo("b3", "btn0") + DragTo("b1", "btn1") + DragTo("b0", "btn2") + DragTo("b2", "btn3"),
     kPraise},
    {"game2",
     "8 and 10 swapped",
     {},
     DragTo("b3", "btn0") + DragTo("b1", "btn1") + DragTo("b2", "btn2") + DragTo("b0", "btn3"),
     kTryAgain},
    {"game3", "ones, twos and threes", Answer(kGame3), "", kPraise},
    {"game3", "a 10 made later over the 9", Then(Answer(kGame3), {Put(10, 11)}), "", kTryAgain},
    {"game3",
     "the limits: 3 four times, 6 and 10 once",
     {Put(3, 3), Put(3, 8), Put(3, 9), Shown(3), Put(3, 10), Hidden(3), Put(6, 7), Hidden(6),
      Off(10, 500, 600), Hidden(10), Shown(9)},
     "",
     Feedback::None},
    {"game4", "threes and fives", Answer(kGame4), "", kPraise},
    {"game4", "the sums swapped", Answer({3, 3, 3, 15, 5, 5, 5, 9}), "", kTryAgain},
    {"game5", "each row linked to its sum", {}, Links({{0, 3}, {1, 4}, {2, 5}}), kPraise},
    {"game5", "6 and 9 swapped", {}, Links({{0, 5}, {1, 4}, {2, 3}}), kTryAgain},
    {"game6", "twos, fives and tens", Answer(kGame6), "", kPraise},
    {"game6", "the spare 10 off every box", Then(Answer(kGame6), {Off(10, 600, 600)}), "", kPraise},
    {"game6", "the spare 10 over the 8", Then(Answer(kGame6), {Put(10, 4)}), "", kTryAgain},
    {"game6", "an earlier 10 under the 8 loses", Then({Put(10, 4)}, Answer(kGame6)), "", kPraise},
    {"game6", "one box empty", Answer(kGame6, 14), "", kTryAgain},
};

class Lesson20 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson20, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson20, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson20Screen : public OnTree<> {};

TEST_F(Lesson20Screen, Tanmi1ShowsTheEquationUntilRestart) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr equation = play.Clip("equation");
    EXPECT_FALSE(equation->visible());
    // Two clicks in a row tell showing apart from toggling, which would leave the equation hidden.
    play.Run("click screen/btn0\nclick screen/btn0");
    EXPECT_TRUE(equation->visible()) << "a second press changes nothing";
    play.Restart();
    EXPECT_FALSE(equation->visible());
    play.Run("click screen/btn0");
    EXPECT_TRUE(equation->visible());
}

TEST_F(Lesson20Screen, Tanmi2GivesFiveOfEachCardAndTwentyOfEachCounterAtScaleOne) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    play.Run("click screen/btnMenu");
    // The 20 is still on offer after four copies and gone after the fifth, while the 19 is
    // untouched.
    play.Do({Off(20, 300, 300), Off(20, 300, 340), Off(20, 300, 380), Off(20, 300, 420), Shown(20),
             Off(20, 300, 460), Hidden(20), Shown(19)});
    const rt::ClipPtr host = play.Clip("host");
    // An assertion that stops the test, because the next line reads a child that has to exist.
    ASSERT_EQ(host->numChildren(), 5u);
    EXPECT_DOUBLE_EQ(host->childAt(0)->scaleX(), 1);
    // This clip is a counter and not the card with the number 20: that card is hidden by now, yet
    // the loop needs this one visible.
    const rt::ClipPtr counter = play.Clip("panelHost/btn20");
    for (int k = 0; k < 20; ++k) {
        ASSERT_TRUE(counter->visible()) << "copy " << k;
        const rt::Point from = play.Centre(counter);
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) +
                 "\nmove 200 300\nrelease 200 300");
    }
    EXPECT_FALSE(counter->visible());
    // The five cards fill indexes 0 to 4, so index 5 is the first counter copied.
    EXPECT_DOUBLE_EQ(host->childAt(5)->scaleX(), 1);
    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_TRUE(counter->visible());
}

}  // namespace
}  // namespace lessontest
