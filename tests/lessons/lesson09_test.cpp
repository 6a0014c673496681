// Lesson 9 played on the placeholder tree: the number screens by a table of plays, the
// colouring and linking screens by a table of scripted plays, the scene on the screen's own
// timeline and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays lesson 9's screens through LessonPlay. Screens answered with numbers alone use kPlays,
// while painting and linking need raw commands as well and use kScripts; Play runs a row of either
// kind and compares the verdict. The tables are built from the answer lists and helpers above
// them, so the order of definitions matters. The scene, the copy panel and the library classes
// have tests of their own, which read the clips directly.
constexpr int kLesson = 9;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// The steps after the first `n`.
std::vector<Step> After(std::size_t n, std::vector<Step> steps) {
    // Needs n to be no more than the number of steps, as nothing checks it. With one step per
    // area, After(6, Answer(kGame1)) keeps areas 6 to 29, so a row can replace the first sum and
    // keep the rest.
    steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(n));
    return steps;
}

// Threes of addend, addend and sum. 13 is needed twice and 11 and 15 once each, which is all those
// items give; 9 is needed twice but allows three copies.
const std::vector<int> kBaobao = {9, 4, 13, 8, 5, 13, 7, 4, 11, 6, 9, 15};
// Sixes: a sum, the split of one addend, and the ten. In 8, 5, 13, 2, 3, 10 the 5 splits into 2
// and 3, and 8 + 2 makes the 10. The second addend is split in the first three, the first addend
// in 7 + 8 and 6 + 7. The tens stand on areas 5, 11, 17, 23 and 29.
const std::vector<int> kGame1 = {8, 5, 13, 2, 3, 10, 8, 6, 14, 2, 4, 10, 7, 5, 12,
                                 3, 2, 10, 7, 8, 15, 3, 5, 10, 6, 7, 13, 4, 3, 10};
// Answers only, one for each of the twelve sums. No number occurs more than twice, which fits the
// limit of two copies.
const std::vector<int> kGame2 = {11, 12, 13, 14, 15, 11, 18, 10, 9, 16, 14, 12};
// The sums 6 + 6, 7 + 5 and 9 + 4, each twice in a row. 6 and 12 are both needed four times and
// run out; 13 is needed twice and stays.
const std::vector<int> kGame3 = {6, 6, 12, 6, 6, 12, 7, 5, 12, 7, 5, 12, 9, 4, 13, 9, 4, 13};
// Four true additions out of 4, 4, 5, 6, 6, 7, 8, 9, 11, 11, 12, 15.
const std::vector<int> kGame6 = {4, 7, 11, 4, 8, 12, 5, 6, 11, 6, 9, 15};
// Areas 0 and 1 form a pair, 2 and 3 the next, and so on; each pair must make ten.
const std::vector<int> kTanmi1 = {1, 9, 2, 8, 3, 7, 4, 6, 5, 5};

// baobao and games 1 to 3 tie each number to its area. game6 and tanmi1 accept any true
// arrangement: 9 + 6 = 15 may come first, and 5, 5 may lead the pairs. Their failing rows use the
// right numbers in wrong company, such as 4 + 8 = 11, or the pair 1 and 8, which makes 9. Where a
// second tile lands on a filled area, the later one decides.
const Scenario kPlays[] = {
    {"baobao", "the four sums, 13 and 11 used up",
     Then(Answer(kBaobao), {Hidden(13), Hidden(11), Hidden(15), Shown(12)}), kPraise},
    {"baobao", "a later 14 over the 15", Then(Answer(kBaobao), {Put(14, 11)}), kTryAgain},
    {"baobao",
     "16 in place of 15",
     {Put(9, 0), Put(4, 1), Put(13, 2), Put(8, 3), Put(5, 4), Put(13, 5), Put(7, 6), Put(4, 7),
      Put(11, 8), Put(6, 9), Put(9, 10), Put(16, 11)},
     kTryAgain},
    {"baobao", "one box empty", Answer(kBaobao, 4), kTryAgain},
    {"baobao",
     "copies up to the limits",
     {Put(13, 2), Shown(13), Put(13, 5), Hidden(13), Put(12, 0), Hidden(12), Shown(14), Put(9, 0),
      Put(9, 10), Shown(9), Off(9, 700, 480), Hidden(9)},
     Feedback::None},
    {"game1", "five sums by making ten, 10 used up", Then(Answer(kGame1), {Hidden(10), Shown(3)}),
     kPraise},
    {"game1", "a 1 over the first ten", Then(Answer(kGame1), {Put(1, 5)}), kTryAgain},
    {"game1", "the part for ten and the rest swapped",
     Then({Put(8, 0), Put(5, 1), Put(13, 2), Put(3, 3), Put(2, 4), Put(10, 5)},
          After(6, Answer(kGame1))),
     kTryAgain},
    {"game1", "the last ten missing", Answer(kGame1, 29), kTryAgain},
    {"game2", "the twelve sums", Answer(kGame2), kPraise},
    {"game2", "the first two answers swapped",
     Then({Put(12, 0), Put(11, 1)}, After(2, Answer(kGame2))), kTryAgain},
    {"game2",
     "two copies use an item up",
     {Put(11, 0), Shown(11), Put(11, 5), Hidden(11), Shown(12)},
     Feedback::None},
    {"game2", "one sum unanswered", Answer(kGame2, 6), kTryAgain},
    {"game3", "the three sums twice, 6 and 12 used up",
     Then(Answer(kGame3), {Hidden(6), Hidden(12), Shown(13)}), kPraise},
    {"game3", "a later 8 over a 12", Then(Answer(kGame3), {Put(8, 2)}), kTryAgain},
    {"game3", "a box empty", Answer(kGame3, 13), kTryAgain},
    {"game6", "four true additions", Answer(kGame6), kPraise},
    {"game6",
     "other rows, addends the other way round",
     {Put(9, 0), Put(6, 1), Put(15, 2), Put(6, 3), Put(5, 4), Put(11, 5), Put(8, 6), Put(4, 7),
      Put(12, 8), Put(7, 9), Put(4, 10), Put(11, 11)},
     kPraise},
    {"game6",
     "one false addition",
     {Put(4, 0), Put(8, 1), Put(11, 2), Put(4, 3), Put(7, 4), Put(12, 5), Put(5, 6), Put(6, 7),
      Put(11, 8), Put(6, 9), Put(9, 10), Put(15, 11)},
     kTryAgain},
    {"game6", "one box empty", Answer(kGame6, 2), kTryAgain},
    {"game6", "every box empty", {}, kTryAgain},
    {"tanmi1", "five pairs of ten", Answer(kTanmi1), kPraise},
    {"tanmi1",
     "the pairs in other places and either order",
     {Put(5, 0), Put(5, 1), Put(6, 2), Put(4, 3), Put(9, 4), Put(1, 5), Put(7, 6), Put(3, 7),
      Put(8, 8), Put(2, 9)},
     kPraise},
    {"tanmi1",
     "two pairs mixed up",
     {Put(1, 0), Put(8, 1), Put(2, 2), Put(9, 3), Put(3, 4), Put(7, 5), Put(4, 6), Put(6, 7),
      Put(5, 8), Put(5, 9)},
     kTryAgain},
    {"tanmi1", "a pair short of one", Answer(kTanmi1, 9), kTryAgain},
};

// game4: the rows 8 + 6, 7 + 6, 9 + 5: blue (colour 1) for the first, red (colour 0) after.
const std::string kRows = Paint(1, "pa", 0, 7) + Paint(0, "pa", 8, 13) + Paint(1, "pa", 14, 20) +
                          Paint(0, "pa", 21, 26) + Paint(1, "pa", 27, 35) + Paint(0, "pa", 36, 40);
// The totals of the painted rows: 8 + 6 = 14 covers pa0 to pa13, 7 + 6 = 13 covers pa14 to pa26,
// and 9 + 5 = 14 covers pa27 to pa40.
const std::vector<Step> kSums = {Put(14, 0), Put(13, 1), Put(14, 2)};

// game5: middle sums 11-15 on btn5-btn9; each to its addition above and its ten below.
const std::vector<std::pair<int, int>> kLinks = {{0, 7},  {1, 5},  {2, 9},  {3, 6},  {4, 8},
                                                 {10, 6}, {11, 9}, {12, 5}, {13, 8}, {14, 7}};
// Works on a copy, so kLinks stays whole. leaveOut must be below 10; LinksBut(9) drops {14, 7},
// which leaves the 13 on btn7 joined to btn0 alone.
std::vector<std::pair<int, int>> LinksBut(std::size_t leaveOut) {
    auto links = kLinks;
    links.erase(links.begin() + static_cast<std::ptrdiff_t>(leaveOut));
    return links;
}

// Each row holds tile steps and then a command script. The blank-cell row stops painting at pa39,
// so pa40 stays empty; the wrong-colour row paints pa8 blue over its red. Clicking pa8 before
// choosing a colour and then skipping it still passes, so red is the colour at the start. In game5
// a repeated link does no harm, but one wrong link spoils the answer even with all ten right ones
// present.
const ScriptScenario kScripts[] = {
    {"game4", "the sums and the rows painted", kSums, kRows, kPraise},
    {"game4",
     "the tiles 14 the other way round, 15 at home",
     {Tile(2, 0), Put(13, 1), Tile(1, 2)},
     kRows,
     kPraise},
    {"game4",
     "15 in place of a 14, colours right",
     {Put(15, 0), Put(13, 1), Put(14, 2)},
     kRows,
     kTryAgain},
    {"game4", "one cell left blank", kSums,
     Paint(1, "pa", 0, 7) + Paint(0, "pa", 8, 13) + Paint(1, "pa", 14, 20) +
         Paint(0, "pa", 21, 26) + Paint(1, "pa", 27, 35) + Paint(0, "pa", 36, 39),
     kTryAgain},
    {"game4", "one cell in the other colour", kSums, kRows + Paint(1, "pa", 8, 8), kTryAgain},
    {"game4", "a cell painted before any swatch takes red", kSums,
     "click screen/pa8\n" + Paint(1, "pa", 0, 7) + Paint(0, "pa", 9, 13) + Paint(1, "pa", 14, 20) +
         Paint(0, "pa", 21, 26) + Paint(1, "pa", 27, 35) + Paint(0, "pa", 36, 40),
     kPraise},
    {"game5", "every sum to both its partners", {}, Links(kLinks), kPraise},
    {"game5", "a pair linked twice", {}, Links(kLinks) + Links({{0, 7}}), kPraise},
    {"game5", "a sum with one partner only", {}, Links(LinksBut(9)), kTryAgain},
    {"game5", "two upper cards joined", {}, Links(kLinks) + Links({{0, 1}}), kTryAgain},
    {"game5", "an addition to a wrong sum", {}, Links(kLinks) + Links({{3, 7}}), kTryAgain},
};

// The base carries no parameter because the two tables hold different row types, and a fixture can
// offer GetParam for one type only. The TEST_F cases use the base directly.
class Lesson09 : public OnTree<> {};
class Lesson09Plays : public Lesson09, public ::testing::WithParamInterface<Scenario> {};
class Lesson09Scripts : public Lesson09, public ::testing::WithParamInterface<ScriptScenario> {};

TEST_P(Lesson09Plays, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson09Plays, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// Has the same test name as the case above; the suite name keeps them apart.
TEST_P(Lesson09Scripts, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson09Scripts, ::testing::ValuesIn(kScripts),
                         [](const auto& p) { return TestName(p.param); });

TEST_F(Lesson09, QingjingPlaysItsRootOnlyFromTheButton) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("qingjing"));
    const rt::ClipPtr root = play.Screen();
    // A shorter timeline could never reach the stopping frame, so the test ends here in that case.
    ASSERT_GE(root->totalFrames(), 654);
    // Order matters, as each step starts from the frame before it. A click puts the root on frame
    // 2 without advancing it, so 100 ticks give 102. 700 ticks would run far past the end, which
    // shows that the stop at 654 holds.
    const struct {
        const char* what;
        const char* commands;
        int frame;
    } steps[] = {
        {"the scene rests on frame 1", "tick 10", 1},
        {"btn0 plays it from frame 2", "click screen/btn0", 2},
        {"it runs", "tick 100", 102},
        {"a press while it runs starts it again", "click screen/btn0", 2},
        {"it stops at frame 654", "tick 700", 654},
        {"and stays there", "tick 20", 654},
        {"btn0 at the end replays it", "click screen/btn0\ntick", 3},
    };
    for (const auto& step : steps) {
        play.Run(step.commands);
        EXPECT_EQ(root->currentFrame(), step.frame) << step.what;
    }
    // The root itself has moved through its timeline, so this checks that the buttons are still on
    // it.
    EXPECT_TRUE(play.Clip("btn0") && play.Clip("btnIntro") && play.Clip("btnReturn"));
}

TEST_F(Lesson09, Tanmi2PanelLimitsAndTurns) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr panel = play.Clip("panelHost");
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(panel && host);
    EXPECT_FALSE(panel->visible());
    // The first press comes while there is no copy and has to pass without effect.
    play.Run("click screen/btnRotate\nclick screen/btnMenu");  // nothing to turn yet
    ASSERT_TRUE(panel->visible());

    for (int copy = 0; copy < 4; ++copy) {
        play.Do({Shown(20), Off(20, 100 + 120 * copy, 250)});
    }
    play.Do(Hidden(20));
    // Item 21 allows two copies, each of items 22 to 41 one, item 43 five.
    const auto stamp = [&](int item, int x, int y) {
        const rt::ClipPtr source = play.Clip("panelHost/btn" + std::to_string(item));
        ASSERT_TRUE(source->visible()) << "item " << item;
        const rt::Point from = play.Centre(source);
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) + "\nmove " +
                 std::to_string(x) + " " + std::to_string(y) + "\nrelease " + std::to_string(x) +
                 " " + std::to_string(y));
    };
    stamp(21, 200, 400);
    stamp(21, 400, 400);
    EXPECT_FALSE(play.Clip("panelHost/btn21")->visible());
    // Visits only 22 and 41, the two ends of the range whose items allow one copy.
    for (int item = 22; item <= 41; item += 19) {
        stamp(item, 600, 400);
        EXPECT_FALSE(play.Clip("panelHost/btn" + std::to_string(item))->visible());
    }
    // Still there after 22 ran out, so each item keeps its own count.
    EXPECT_TRUE(play.Clip("panelHost/btn23")->visible());
    for (int copy = 0; copy < 5; ++copy) {
        stamp(43, 300 + 40 * copy, 550);
    }
    EXPECT_FALSE(play.Clip("panelHost/btn43")->visible());
    // 4 cards, 2 of item 21, one each of 22 and 41, and 5 of item 43 make 13.
    ASSERT_EQ(host->numChildren(), 13u);
    for (const auto& copy : host->children()) {
        EXPECT_EQ(copy->scaleX(), 1) << copy->symbolName();
    }

    // One press turns one copy by 15 degrees. Item 43 was stamped last, and the symbol name
    // confirms that the turned copy is one of its five.
    play.Run("click screen/btnRotate");
    int turned = 0;
    for (const auto& copy : host->children()) {
        if (copy->rotation() != 0) {
            ++turned;
            EXPECT_DOUBLE_EQ(copy->rotation(), 15);
            EXPECT_EQ(copy->symbolName(), "Bundle");
        }
    }
    EXPECT_EQ(turned, 1);

    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(play.Clip("menu")->visible());
    // Items 21, 22, 41 and 43 had run out above, so being visible again means the restart gave
    // them back.
    for (const int item : {19, 21, 22, 41, 43}) {
        EXPECT_TRUE(play.Clip("panelHost/btn" + std::to_string(item))->visible()) << item;
    }
}

// The library classes the palette items, target areas and copies are made of.
TEST_F(Lesson09, ItemsAreOfTheirLibraryClasses) {
    // area29 is the last of game1's 30 areas. baobao takes its buttons from a common class, while
    // the three games listed each have their own.
    CheckClasses(kLesson, {{"baobao", "btn0", "CommonLink_BtnNumBig"},
                           {"game1", "btn0", "C8_L9_G1_btn_Num"},
                           {"game1", "area29", "C8_L9_G1_btn_Num"},
                           {"game2", "btn0", "C8_L9_G2_btn_Num"},
                           {"game3", "btn0", "C8_L9_G3_btn_Num"}});
}

}  // namespace
}  // namespace lessontest
