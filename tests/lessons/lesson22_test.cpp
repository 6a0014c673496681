// Lesson 22 played on the placeholder tree: sharing pieces into groups, the lines of game2
// that are never judged, the painted shares of game4, the link counts of game5, and the copy
// limits of the tanmi2 panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays lesson 22 from scripts that small helpers write: Into, Lines and Eggs turn ranges and
// pairs into drag, click and link commands. Rows of kPlays and kPaintPlays carry number steps,
// such a script and the feedback expected from Play. The TEST_F tests go beyond the verdict: they
// open a screen, act on it, and count child clips or look at visibility before and after a
// restart.
constexpr int kLesson = 22;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Pieces <piece>from..<piece>to dragged into group <group>.
std::string Into(const std::string& piece, int from, int to, const std::string& group) {
    std::string script;
    for (int i = from; i <= to; ++i) {
        // Both ends are included: Into("tu", 3, 3, "Area1") moves one piece, and a from above to
        // gives an empty script.
        script += DragTo(piece + std::to_string(i), group);
    }
    return script;
}

// game2's points are the "Btn" family: each pair clicked in turn.
std::string Lines(const std::vector<std::pair<int, int>>& pairs) {
    std::string script;
    for (const auto& [a, b] : pairs) {
        // Lines({{3, 0}}) writes a click on Btn3 and then one on Btn0. Each command ends with a
        // line break, so scripts can be joined with +.
        script += "click screen/Btn" + std::to_string(a) + "\nclick screen/Btn" +
                  std::to_string(b) + "\n";
    }
    return script;
}

// game5: each egg linked to its basket.
std::string Eggs(int basket, const std::vector<int>& eggs) {
    std::vector<std::pair<int, int>> pairs;
    for (const int egg : eggs) {
        // The egg comes first in the pair: Eggs(2, {12}) becomes Links({{12, 2}}). Baskets are
        // points 0 to 2 and eggs points 3 to 17, five for each basket.
        pairs.emplace_back(egg, basket);
    }
    return Links(pairs);
}

// Eight fish, two in each of four bowls. Rows that reuse this differ only in their tiles, so the
// tile alone decides their verdict.
const std::string kFishShared = Into("tu", 0, 1, "Area0") + Into("tu", 2, 3, "Area1") +
                                Into("tu", 4, 5, "Area2") + Into("tu", 6, 7, "Area3");
// Cells 0-2 before any swatch: colour 0 is current from the start.
const std::string kThreeShares = "click screen/btnA0\nclick screen/btnA4\nclick screen/btnA8\n" +
                                 Paint(1, "btnA", {1, 3, 6}) + Paint(2, "btnA", {2, 5, 7});
const std::vector<Step> kThrees = {Put(3, 0), Put(3, 1), Put(3, 2)};

// game5 counts line ends, not eggs: with egg 3 linked twice, basket 0 gets 4 lines and the line to
// basket 1 makes 5, while basket 1 has 4 and that same line, also 5. In game3 the higher tile on
// the box counts even when dropped first, as 2 before 1 shows. In game2 praise comes with and
// without lines, so the two numbers decide. The apple beside the plates is dragged by coordinates,
// because DragTo names a target clip.
const ScriptScenario kPlays[] = {
    {"baobao",
     "nine apples on each plate",
     {},
     Into("btn", 0, 8, "area0") + Into("btn", 9, 17, "area1"),
     kPraise},
    {"baobao",
     "ten and eight",
     {},
     Into("btn", 0, 9, "area0") + Into("btn", 10, 17, "area1"),
     kTryAgain},
    {"baobao",
     "one apple dropped beside the plates",
     {},
     Into("btn", 0, 8, "area0") + Into("btn", 9, 16, "area1") +
         "press 792 240\nmove 515 640\nrelease 515 640\n",
     kTryAgain},
    {"qingjing",
     "three cookies each",
     {},
     Into("btn", 0, 2, "area0") + Into("btn", 3, 5, "area1") + Into("btn", 6, 8, "area2"),
     kPraise},
    {"qingjing",
     "four, three and two",
     {},
     Into("btn", 0, 3, "area0") + Into("btn", 4, 6, "area1") + Into("btn", 7, 8, "area2"),
     kTryAgain},
    {"tanmi1",
     "three flowers in each vase",
     {},
     Into("btn", 0, 2, "area0") + Into("btn", 3, 5, "area1") + Into("btn", 6, 8, "area2"),
     kPraise},
    {"tanmi1",
     "the last vase empty",
     {},
     Into("btn", 0, 4, "area0") + Into("btn", 5, 8, "area1"),
     kTryAgain},
    {"game1",
     "the b fish in the btn bowls, three each",
     {},
     Into("b", 0, 2, "btn0") + Into("b", 3, 5, "btn1") + Into("b", 6, 8, "btn2"),
     kPraise},
    {"game1",
     "two four and three, all nine placed",
     {},
     Into("b", 0, 1, "btn0") + Into("b", 2, 5, "btn1") + Into("b", 6, 8, "btn2"),
     kTryAgain},
    {"game2", "the two numbers and no line", {Put(2, 0), Put(3, 1)}, "", kPraise},
    {"game2",
     "the two numbers and the food shared by lines",
     {Put(2, 0), Put(3, 1)},
     "click screen/color0\n" + Lines({{3, 0},
                                      {4, 0},
                                      {5, 1},
                                      {6, 1},
                                      {7, 2},
                                      {8, 2},
                                      {11, 9},
                                      {12, 9},
                                      {13, 9},
                                      {14, 10},
                                      {15, 10},
                                      {16, 10}}),
     kPraise},
    {"game2",
     "the numbers swapped",
     {Put(3, 0), Put(2, 1)},
     "click screen/color0\n" + Lines({{3, 0}}),
     kTryAgain},
    {"game3", "two fish each and the tile 2", {Put(2, 0)}, kFishShared, kPraise},
    {"game3", "two fish each and the tile 3", {Put(3, 0)}, kFishShared, kTryAgain},
    {"game3", "two fish each and no tile", {}, kFishShared, kTryAgain},
    {"game3", "tiles 2 and 3 on the box: 3 wins", {Put(2, 0), Put(3, 0)}, kFishShared, kTryAgain},
    {"game3", "tiles 1 and 2 on the box: 2 wins", {Put(2, 0), Put(1, 0)}, kFishShared, kPraise},
    {"game3",
     "the tile 2 but three fish in one bowl",
     {Put(2, 0)},
     Into("tu", 0, 2, "Area0") + Into("tu", 3, 3, "Area1") + Into("tu", 4, 5, "Area2") +
         Into("tu", 6, 7, "Area3"),
     kTryAgain},
    {"game5",
     "five eggs in each basket",
     {},
     Eggs(0, {3, 4, 5, 6, 7}) + Eggs(1, {8, 9, 10, 11, 12}) + Eggs(2, {13, 14, 15, 16, 17}),
     kPraise},
    {"game5",
     "one egg twice and a line between two baskets still make five",
     {},
     Eggs(0, {3, 3, 4, 5}) + Links({{0, 1}}) + Eggs(1, {8, 9, 10, 11}) +
         Eggs(2, {13, 14, 15, 16, 17}),
     kPraise},
    {"game5",
     "four, five and six",
     {},
     Eggs(0, {3, 4, 5, 6}) + Eggs(1, {7, 8, 9, 10, 11}) + Eggs(2, {12, 13, 14, 15, 16, 17}),
     kTryAgain},
    {"game6", "each share its number", {Put(2, 0), Put(1, 1), Put(4, 2), Put(3, 3)}, "", kPraise},
    {"game6",
     "the tiles straight down in their order",
     {Tile(0, 0), Tile(1, 1), Tile(2, 2), Tile(3, 3)},
     "",
     kTryAgain},
    {"game6",
     "only the first share wrong",
     {Put(1, 0), Put(2, 1), Put(4, 2), Put(3, 3)},
     "",
     kTryAgain},
};

// game4: after the restart everything, swatches included, is back at its start.
const ScriptScenario kPaintPlays[] = {
    {"game4", "three balloons of each colour and the 3s", kThrees, kThreeShares, kPraise},
    {"game4", "a repainted balloon still counts by its last colour", kThrees,
     Paint(2, "btnA", {0}) + Paint(0, "btnA", {0, 4, 8}) + Paint(1, "btnA", {1, 3, 6}) +
         Paint(2, "btnA", {2, 5, 7}),
     kPraise},
    {"game4", "two, three and four of the colours", kThrees, kThreeShares + Paint(1, "btnA", {0}),
     kTryAgain},
    {"game4", "one balloon left white", kThrees,
     Paint(0, "btnA", {0, 4, 8}) + Paint(1, "btnA", {1, 3, 6}) + Paint(2, "btnA", {2, 5}),
     kTryAgain},
    {"game4",
     "the shares right and a later 2 over the first box",
     {Put(3, 0), Put(3, 1), Put(3, 2), Tile(4, 0)},
     kThreeShares,
     kTryAgain},
};

class Lesson22 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson22, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson22, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// Runs game4's rows. kThreeShares gives colour 0 balloons 0, 4 and 8, colour 1 balloons 1, 3 and
// 6, and colour 2 balloons 2, 5 and 7; painting balloon 0 with colour 1 afterwards makes the
// shares 2, 4 and 3. The three plain clicks must come before the Paint calls, which change the
// current colour.
class Lesson22Paint : public Lesson22 {};

TEST_P(Lesson22Paint, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson22Paint, ::testing::ValuesIn(kPaintPlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson22Screen : public Lesson22 {};

TEST_F(Lesson22Screen, Game2PointsWaitForThePen) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game2"));
    // Lines are added as children of the screen, so their presence shows as a count above this
    // baseline.
    const auto before = play.Screen()->numChildren();
    play.Run(Lines({{3, 0}}));
    EXPECT_EQ(play.Screen()->numChildren(), before) << "no line before the pen";
    play.Run("click screen/color0\n" + Lines({{3, 0}}));
    EXPECT_GT(play.Screen()->numChildren(), before) << "a line after the pen";
    play.Restart();
    EXPECT_EQ(play.Screen()->numChildren(), before) << "restart removes the lines";
    // No click on color0 this time: the line appears only if restart left the pen chosen.
    play.Run(Lines({{4, 1}}));
    EXPECT_GT(play.Screen()->numChildren(), before) << "the pen stays open after restart";
}

TEST_F(Lesson22Screen, Game5TracesTheThreeCounts) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game5"));
    const auto before = play.Screen()->numChildren();
    // Baskets 0, 1 and 2 get 4, 5 and 1 eggs, which gives the trace "4 5 1" and 4 + 5 + 1 = 10 new
    // children of the screen.
    play.Run(Eggs(0, {3, 4, 5, 6}) + Eggs(1, {7, 8, 9, 10, 11}) + Eggs(2, {12}));
    EXPECT_EQ(play.Check(), kTryAgain);
    EXPECT_TRUE(Has(play.Since(), "trace: 4 5 1")) << Join(play.Since());
    EXPECT_EQ(play.Screen()->numChildren(), before + 10) << "one line a link";
    play.Restart();
    EXPECT_EQ(play.Screen()->numChildren(), before) << "restart removes them";
}

TEST_F(Lesson22Screen, Tanmi2CopyLimitsAndRestart) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    play.Run("click screen/btnMenu");
    const auto copy = [&](int item, int times) {
        // The centre is read once per call, which works because the item keeps its place while its
        // copies are dragged away.
        const rt::Point at = play.Centre(play.Clip("panelHost/btn" + std::to_string(item)));
        // Copy k is released at y = 200 + 10 * k, so four copies end at 200, 210, 220 and 230. k
        // starts at 0 in each call, while the screen's count of copies runs on between calls.
        for (int k = 0; k < times; ++k) {
            play.Run("press " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nmove 300 " +
                     std::to_string(200 + 10 * k) + "\nrelease 300 " +
                     std::to_string(200 + 10 * k));
        }
    };
    const auto shown = [&](int item) {
        return play.Clip("panelHost/btn" + std::to_string(item))->visible();
    };
    // Stopping one short of the limit and then adding one pins it exactly: item 0 shows after 4
    // and hides at 4 + 1 = 5, item 20 shows after 19 and hides at 20.
    copy(0, 4);
    EXPECT_TRUE(shown(0)) << "card 1 after four copies";
    copy(0, 1);
    EXPECT_FALSE(shown(0)) << "card 1 at its fifth copy";
    copy(20, 19);
    EXPECT_TRUE(shown(20));
    copy(20, 1);
    EXPECT_FALSE(shown(20)) << "a counter at its twentieth copy";
    copy(25, 5);
    EXPECT_TRUE(shown(25));
    copy(26, 6);
    EXPECT_FALSE(shown(26)) << "a plate at its sixth copy";
    // 36 copies in all: hiding an item at its limit leaves its copies in host.
    EXPECT_EQ(play.Clip("host")->numChildren(), 5u + 20u + 5u + 6u);

    play.Restart();
    EXPECT_EQ(play.Clip("host")->numChildren(), 0u);
    EXPECT_FALSE(play.Clip("panelHost")->visible()) << "restart closes the panel";
    play.Run("click screen/btnMenu");
    for (const int item : {0, 20, 26}) {
        EXPECT_TRUE(shown(item)) << "btn" << item << " after restart";
    }
    // Had the old count of 5 survived restart, these copies would not leave the card visible.
    copy(0, 4);
    EXPECT_TRUE(shown(0)) << "counts start from 0 again";
}

}  // namespace
}  // namespace lessontest
