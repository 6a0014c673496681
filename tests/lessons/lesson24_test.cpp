// Lesson 24 played on the placeholder tree: counting cards answered with number tiles, some of
// them spare; the digit copies of game3; the shapes of tanmi1; and the differences of baobao.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays the screens of lesson 24 from two tables, one of tile steps and one of click scripts. A
// row holds a module, a label, the player's moves and the feedback expected, and a parameterized
// suite hands it to Play. A last test reads the frames in baobao, because feedback alone does not
// show which items were marked.
constexpr int kLesson = 24;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// The right number for each area, by index. Put names a number and Tile a tile, so areas 0 and 4,
// which both need a 1, may take tiles 1 and 0 either way round.
const std::vector<int> kGame1 = {1, 3, 4, 2, 1, 3};
const std::vector<int> kGame2 = {5, 4, 6, 5, 8, 4, 5};
const std::vector<int> kGame3 = {0, 2, 0, 0, 1, 0, 3, 0, 0, 4, 0, 0, 1, 0, 0, 2};

// Drops the 0 at x 300, 320 and so on up to 600 and checks it after each drop: still shown for k 0
// to 14, hidden at k 15. The row expects no feedback, so these steps carry its checks.
std::vector<Step> SixteenZeros() {
    std::vector<Step> steps;
    for (int k = 0; k < 16; ++k) {
        steps.push_back(Off(0, 300 + 20 * k, 560));
        steps.push_back(k < 15 ? Shown(0) : Hidden(0));
    }
    return steps;
}

// With two tiles on one card, the tile decides and not the drop order: in game7 the 8 beats the 7,
// but a 4 dropped last on the 5 loses. The copies of game3 go by order: area 9 needs a 4, so a
// later 5 spoils it while an earlier 7 does no harm. Answer's second argument is the area left
// empty.
const Scenario kPlays[] = {
    {"tanmi1",
     "every shape on its outline",
     {Tile(0, 0), Tile(1, 1), Tile(2, 2), Tile(3, 3), Tile(4, 4)},
     kPraise},
    {"tanmi1",
     "circle and square swapped",
     {Tile(0, 1), Tile(1, 0), Tile(2, 2), Tile(3, 3), Tile(4, 4)},
     kTryAgain},
    {"tanmi1", "the star left out", {Tile(0, 0), Tile(1, 1), Tile(2, 2), Tile(4, 4)}, kTryAgain},
    {"game1", "every card counted", Answer(kGame1), kPraise},
    {"game1",
     "the two 1s and the two 3s swapped",
     {Tile(1, 0), Tile(4, 1), Tile(5, 2), Tile(2, 3), Tile(0, 4), Tile(3, 5)},
     kPraise},
    {"game1",
     "the 3 and the 4 swapped",
     {Put(1, 0), Put(4, 1), Put(3, 2), Put(2, 3), Put(1, 4), Put(3, 5)},
     kTryAgain},
    {"game2", "every card counted, spares at home", Answer(kGame2), kPraise},
    {"game2", "the spare 5 over a 4 wins", Then(Answer(kGame2), {Tile(7, 1)}), kTryAgain},
    {"game2", "the spare 4 over a 5 loses", Then(Answer(kGame2), {Tile(3, 0)}), kPraise},
    {"game2", "the spare 3 over the 8 loses", Then(Answer(kGame2), {Tile(0, 4)}), kPraise},
    {"game2", "one card left empty", Answer(kGame2, 6), kTryAgain},
    {"game3", "every plate counted", Answer(kGame3), kPraise},
    {"game3", "one empty plate left without its 0", Answer(kGame3, 13), kTryAgain},
    {"game3", "a later copy over a plate wins", Then(Answer(kGame3), {Put(5, 9)}), kTryAgain},
    {"game3", "a wrong copy covered by the right one", Then({Put(7, 9)}, Answer(kGame3)), kPraise},
    {"game3", "the 0 hides at its sixteenth copy", SixteenZeros(), Feedback::None},
    {"game4", "every card counted", {Put(7, 0), Put(3, 1), Put(8, 2), Put(4, 3)}, kPraise},
    {"game4", "the 7 and the 8 swapped", {Put(8, 0), Put(3, 1), Put(7, 2), Put(4, 3)}, kTryAgain},
    {"game5",
     "every card counted",
     {Put(5, 0), Put(3, 1), Put(8, 2), Put(3, 3), Put(6, 4)},
     kPraise},
    {"game5",
     "the two 3s swapped",
     {Put(5, 0), Tile(1, 1), Put(8, 2), Tile(0, 3), Put(6, 4)},
     kPraise},
    {"game5",
     "the 6 and the 8 swapped",
     {Put(5, 0), Put(3, 1), Put(6, 2), Put(3, 3), Put(8, 4)},
     kTryAgain},
    {"game6", "every card counted, the 9 at home", {Put(7, 0), Put(14, 1), Put(3, 2)}, kPraise},
    {"game6",
     "the spare 9 over the 7 wins",
     {Put(7, 0), Put(14, 1), Put(3, 2), Put(9, 0)},
     kTryAgain},
    {"game6",
     "the spare 9 over the 14 loses",
     {Put(7, 0), Put(14, 1), Put(3, 2), Put(9, 1)},
     kPraise},
    {"game7", "both cards counted, 4 and 8 at home", {Put(7, 0), Put(5, 1)}, kPraise},
    {"game7", "the spare 8 over the 7 wins", {Put(7, 0), Put(5, 1), Put(8, 0)}, kTryAgain},
    {"game7", "the spare 4 over the 5 loses", {Put(7, 0), Put(5, 1), Put(4, 1)}, kPraise},
    {"game7", "the two numbers swapped", {Put(5, 0), Put(7, 1)}, kTryAgain},
};

// Item k pairs with item k + 5, and either one finds the pair. Clicks includes both ends of its
// range, so 0 to 3 plus 5 to 8 makes eight clicks but only four pairs; 4 with 9 is missing.
const ScriptScenario kClickPlays[] = {
    {"baobao", "every difference on the left", {}, Clicks("btn", 0, 4), kPraise},
    {"baobao",
     "one of each pair, left and right mixed",
     {},
     "click screen/btn5\nclick screen/btn1\nclick screen/btn7\nclick screen/btn3\n"
     "click screen/btn9\n",
     kPraise},
    {"baobao",
     "a found pair clicked again stays found",
     {},
     "click screen/btn0\nclick screen/btn5\nclick screen/btn0\n" + Clicks("btn", 1, 4),
     kPraise},
    {"baobao", "four pairs found", {}, Clicks("btn", 0, 3) + Clicks("btn", 5, 8), kTryAgain},
    {"baobao", "nothing found", {}, "", kTryAgain},
};

class Lesson24 : public OnTree<> {};

// The two tables have different parameter types, so each needs its own fixture class; both share
// Lesson24 with the plain test below.
class Lesson24Tiles : public Lesson24, public ::testing::WithParamInterface<Scenario> {};

TEST_P(Lesson24Tiles, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson24Tiles, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson24Clicks : public Lesson24, public ::testing::WithParamInterface<ScriptScenario> {};

TEST_P(Lesson24Clicks, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson24Clicks, ::testing::ValuesIn(kClickPlays),
                         [](const auto& p) { return TestName(p.param); });

// Clicks the higher item of a pair, 7, and expects its partner 2 to change too, while btn1 of
// another pair stays.
TEST_F(Lesson24, BaobaoMarksBothItemsOfAPair) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("baobao"));
    play.Run("click screen/btn7");
    EXPECT_EQ(play.Clip("btn2")->currentFrame(), 2);
    EXPECT_EQ(play.Clip("btn7")->currentFrame(), 2);
    EXPECT_EQ(play.Clip("btn1")->currentFrame(), 1);
}

}  // namespace
}  // namespace lessontest
