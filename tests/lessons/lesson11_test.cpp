// Lesson 11 played on the placeholder tree: the number screens by a table of plays, the
// colouring and linking screens by scripted plays, the signs of game2, the two-stage reveal of
// tanmi1 and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays the screens of lesson 11 through the shared harness and compares the feedback with what is
// expected. Two tables carry most cases: kPlays holds plays made of steps, kScripts adds a command
// script for painting or linking, and two parameterised suites hand each row to Play. What has to
// be looked at between steps, such as stock running out, frames or rotation, has tests of its own
// that open a screen with LessonPlay and read its clips. The tables are built from constants,
// which must stay defined above them.
constexpr int kLesson = 11;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// game2's palette: btn0 stamps "+", btn1 "-".
constexpr int kPlus = 0;
constexpr int kMinus = 1;

// Three numbers a row, the index being the area: 13 − 4 = 9, 13 − 6 = 7, 13 − 8 = 5, 13 − 3 = 10.
const std::vector<int> kBaobao = {13, 4, 9, 13, 6, 7, 13, 8, 5, 13, 3, 10};
// Six boxes a take-away. For 13 − 4 they are 13, 4, 9, then 3 and 10 as the parts of 13, then 6 =
// 10 − 4; 6 + 3 gives the 9 again. 16 − 7 and 17 − 8 follow the same pattern.
const std::vector<int> kGame1 = {13, 4, 9, 3, 10, 6, 16, 7, 9, 6, 10, 3, 17, 8, 9, 7, 10, 2};
// Laid out like kGame1: 11 − 3 = 8 with 1, 10 and 7, then 15 − 6 = 9 with 5, 10 and 4.
const std::vector<int> kGame3 = {11, 3, 8, 1, 10, 7, 15, 6, 9, 5, 10, 4};

// Put names a tile by its number, Tile by its palette index; the area follows. When two tiles lie
// on one area, the order of dropping does not decide: in game5 the 6 comes last both times, yet it
// beats the 3 and loses to the 9. Stock shows as Hidden or Shown: game1 uses 9 and 10 three times
// each and they are gone, while 3, used twice, is still there.
const Scenario kPlays[] = {
    {"baobao", "the four take-aways, every card used up",
     Then(Answer(kBaobao), {Hidden(13), Hidden(3), Hidden(10)}), kPraise},
    {"baobao",
     "9 and 7 swapped",
     {Put(13, 0), Put(4, 1), Put(7, 2), Put(13, 3), Put(6, 4), Put(9, 5), Put(13, 6), Put(8, 7),
      Put(5, 8), Put(13, 9), Put(3, 10), Put(10, 11)},
     kTryAgain},
    {"baobao", "one box empty", Answer(kBaobao, 8), kTryAgain},
    {"baobao",
     "13 hides after its fourth copy, the others after one",
     {Put(13, 0), Put(13, 3), Put(13, 6), Shown(13), Put(13, 9), Hidden(13), Put(4, 1), Hidden(4),
      Shown(6)},
     Feedback::None},
    {"game1", "three take-aways with their tens broken, 9 and 10 used up",
     Then(Answer(kGame1), {Hidden(9), Hidden(10), Shown(3)}), kPraise},
    {"game1",
     "the ones and the ten swapped",
     {Put(13, 0), Put(4, 1), Put(9, 2), Put(10, 3), Put(3, 4), Put(6, 5), Put(16, 6), Put(7, 7),
      Put(9, 8), Put(6, 9), Put(10, 10), Put(3, 11), Put(17, 12), Put(8, 13), Put(9, 14),
      Put(7, 15), Put(10, 16), Put(2, 17)},
     kTryAgain},
    {"game1", "what the last ten keeps missing", Answer(kGame1, 17), kTryAgain},
    {"game3", "both take-aways with their tens broken", Then(Answer(kGame3), {Hidden(10)}),
     kPraise},
    {"game3", "a later 11 over the 8", Then(Answer(kGame3), {Put(11, 2)}), kTryAgain},
    {"game3", "one box empty", Answer(kGame3, 3), kTryAgain},
    {"game5", "the take-away with 6 at home", {Put(12, 0), Put(3, 1), Put(9, 2)}, kPraise},
    {"game5", "6 over the 3 wins", {Put(12, 0), Put(3, 1), Put(9, 2), Put(6, 1)}, kTryAgain},
    {"game5", "6 over the 9 loses", {Put(12, 0), Put(3, 1), Put(9, 2), Put(6, 2)}, kPraise},
    {"game5", "6 in place of the 3", {Put(12, 0), Put(6, 1), Put(9, 2)}, kTryAgain},
    {"game6", "16 take away 9 leaves 7", {Put(9, 0), Put(7, 1)}, kPraise},
    {"game6", "the two tiles swapped", {Put(7, 0), Put(9, 1)}, kTryAgain},
    {"game6", "the tiles where they stand", {}, kTryAgain},
    {"game2",
     "the six signs",
     {Tile(kMinus, 0), Tile(kPlus, 1), Tile(kMinus, 2), Tile(kMinus, 3), Tile(kPlus, 4),
      Tile(kMinus, 5)},
     kPraise},
    {"game2",
     "the first two signs swapped",
     {Tile(kPlus, 0), Tile(kMinus, 1), Tile(kMinus, 2), Tile(kMinus, 3), Tile(kPlus, 4),
      Tile(kMinus, 5)},
     kTryAgain},
    {"game2",
     "one sign missing",
     {Tile(kMinus, 0), Tile(kPlus, 1), Tile(kMinus, 2), Tile(kMinus, 3), Tile(kPlus, 4)},
     kTryAgain},
};

// game4: rows 13 − 5, 14 − 7, 11 − 5: what is left red (colour 0), what is taken blue.
const std::string kRows = Paint(0, "pa", 0, 7) + Paint(1, "pa", 8, 12) + Paint(0, "pa", 14, 20) +
                          Paint(1, "pa", 21, 27) + Paint(0, "pa", 28, 33) + Paint(1, "pa", 34, 38);
// The red cells of each row: 0-7 are 8, 14-20 are 7, 28-33 are 6. Rows start 14 cells apart, so
// cell 13 lies in the first row but is not part of its 13, and must stay blank.
const std::vector<Step> kLeft = {Put(8, 0), Put(7, 1), Put(6, 2)};
const std::vector<std::pair<int, int>> kLinks = {{0, 4}, {1, 5}, {2, 6}, {3, 7}};

// Paint added after kRows goes over it: cell 7 turned blue leaves 7 red, which no longer fits the
// 8 in area 0. Repainting the rows does not clear cell 13, since no range in kRows touches it. In
// game7 a later link replaces an earlier one: 0-5 gives way to 0-4, and 5 is free again for 1.
const ScriptScenario kScripts[] = {
    {"game4", "the rows painted and what is left", kLeft, kRows, kPraise},
    {"game4", "cell 13 painted too", kLeft, kRows + Paint(1, "pa", 13, 13), kTryAgain},
    {"game4", "cell 13 painted, then the rows repainted", kLeft, Paint(1, "pa", 13, 13) + kRows,
     kTryAgain},
    {"game4",
     "the tiles in the order they stand",
     {Put(7, 0), Put(6, 1), Put(8, 2)},
     kRows,
     kTryAgain},
    {"game4", "one cell taken away too many", kLeft, kRows + Paint(1, "pa", 7, 7), kTryAgain},
    {"game4", "a cell left blank", kLeft,
     Paint(0, "pa", 0, 7) + Paint(1, "pa", 8, 12) + Paint(0, "pa", 14, 20) +
         Paint(1, "pa", 21, 27) + Paint(0, "pa", 28, 33) + Paint(1, "pa", 34, 37),
     kTryAgain},
    {"game7", "every take-away to its answer", {}, Links(kLinks), kPraise},
    {"game7",
     "a wrong link replaced by the right one",
     {},
     Links({{0, 5}}) + Links(kLinks),
     kPraise},
    {"game7", "two answers swapped", {}, Links({{0, 5}, {1, 4}, {2, 6}, {3, 7}}), kTryAgain},
    {"game7", "one take-away unlinked", {}, Links({{0, 4}, {1, 5}, {2, 6}}), kTryAgain},
};

// The plain fixture serves TEST_F; the two below add one parameter type each, because the tables
// differ in row type.
class Lesson11 : public OnTree<> {};
class Lesson11Plays : public Lesson11, public ::testing::WithParamInterface<Scenario> {};
class Lesson11Scripts : public Lesson11, public ::testing::WithParamInterface<ScriptScenario> {};

TEST_P(Lesson11Plays, Plays) {
    Play(kLesson, GetParam());
}
// Several rows share a screen and gtest refuses duplicate names in an instantiation, so the
// screen's name alone would not do.
INSTANTIATE_TEST_SUITE_P(Screens, Lesson11Plays, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

TEST_P(Lesson11Scripts, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson11Scripts, ::testing::ValuesIn(kScripts),
                         [](const auto& p) { return TestName(p.param); });

// The stock of four "-" and two "+" is just what the answer − + − − + − needs, so once all are
// placed a mistake is mended by moving copies.
TEST_F(Lesson11, Game2SignsRunOutAndAWrongOneIsMoved) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game2"));
    const rt::ClipPtr plus = play.Clip("btn0");
    const rt::ClipPtr minus = play.Clip("btn1");
    ASSERT_TRUE(plus && minus);
    EXPECT_EQ(plus->childByName("txt")->text(), "+");
    EXPECT_EQ(minus->childByName("txt")->text(), "-");

    // A "-" put where the "+" belongs, then every other sign; no sign is left to replace it.
    play.Do({Tile(kMinus, 1), Tile(kMinus, 0), Tile(kMinus, 2), Tile(kMinus, 3)});
    EXPECT_FALSE(minus->visible()) << "four minus signs";
    play.Do({Tile(kPlus, 4)});
    EXPECT_TRUE(plus->visible());
    play.Do({Tile(kPlus, 5)});
    EXPECT_FALSE(plus->visible()) << "two plus signs";
    // Area 1 holds "-" and area 5 "+", the reverse of the answer; the other four are right.
    EXPECT_EQ(play.Check(), kTryAgain);

    // Swap the two wrong signs by dragging the copies themselves: the "+" aside, the "-" onto
    // its place, then the "+" where it belongs.
    const auto centre = [&](int area) {
        return play.Centre(play.Clip("area" + std::to_string(area)));
    };
    const auto move = [&](rt::Point a, rt::Point b) {
        play.Run("press " + std::to_string(a.x) + " " + std::to_string(a.y) + "\nmove " +
                 std::to_string(b.x) + " " + std::to_string(b.y) + "\nrelease " +
                 std::to_string(b.x) + " " + std::to_string(b.y));
    };
    // Parking the "+" here keeps area 5 free. With both copies on it, the next press could pick
    // the wrong one.
    const rt::Point aside{512, 470};
    move(centre(5), aside);
    move(centre(1), centre(5));
    move(aside, centre(1));
    // Still six: dragging a copy moves it and stamps no new one.
    EXPECT_EQ(play.Clip("host")->numChildren(), 6u);
    EXPECT_EQ(play.Check(), kPraise);

    play.Restart();
    EXPECT_TRUE(plus->visible());
    EXPECT_TRUE(minus->visible());
    EXPECT_EQ(play.Clip("host")->numChildren(), 0u);
}

TEST_F(Lesson11, Tanmi1ShowsEitherStageInAnyOrder) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    // The steps run in this order on one screen, each from the frame the one before left. Without
    // a "tick" the frame must show at once; with "tick 5" it must also stay there.
    const struct {
        const char* what;
        const char* commands;
        int frame;
    } steps[] = {
        {"the picture rests on frame 1", "tick 5", 1},
        {"btn1 first shows frame 3 at once", "click screen/btn1", 3},
        {"btn0 shows frame 2", "click screen/btn0\ntick 5", 2},
        {"btn0 again keeps it", "click screen/btn0", 2},
        {"btn1 shows frame 3 again", "click screen/btn1\ntick 5", 3},
        {"restart shows frame 1", "click screen/btnRestart\ntick 3", 1},
    };
    for (const auto& step : steps) {
        const auto lines = play.Run(step.commands);
        EXPECT_EQ(mc->currentFrame(), step.frame) << step.what;
        // Clicks and ticks must log no sound; the restart step is exempt. rfind(..., 0) gives 0
        // just for a line that begins with "sound".
        if (std::string(step.commands).find("Restart") == std::string::npos) {
            for (const auto& line : lines) {
                EXPECT_NE(line.rfind("sound", 0), 0u) << step.what << ": " << line;
            }
        }
    }
}

TEST_F(Lesson11, Tanmi2PanelLimitsAndTurns) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr panel = play.Clip("panelHost");
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(panel && host);
    EXPECT_FALSE(panel->visible());
    // btnRotate is clicked while there is no copy to turn; the 45 degrees below show that this
    // click is not carried over.
    play.Run("click screen/btnRotate\nclick screen/btnMenu");
    ASSERT_TRUE(panel->visible());
    // A failed ASSERT leaves this lambda alone, so the test would go on with one copy fewer.
    const auto stamp = [&](int item, int x, int y) {
        const rt::ClipPtr source = play.Clip("panelHost/btn" + std::to_string(item));
        ASSERT_TRUE(source->visible()) << "item " << item;
        const rt::Point from = play.Centre(source);
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) + "\nmove " +
                 std::to_string(x) + " " + std::to_string(y) + "\nrelease " + std::to_string(x) +
                 " " + std::to_string(y));
    };
    const auto shown = [&](int item) {
        return play.Clip("panelHost/btn" + std::to_string(item))->visible();
    };
    for (int copy = 0; copy < 4; ++copy) {
        stamp(0, 100 + 100 * copy, 200);
    }
    EXPECT_FALSE(shown(0)) << "card 1 after four copies";
    stamp(21, 200, 350);
    EXPECT_TRUE(shown(21));
    stamp(21, 400, 350);
    EXPECT_FALSE(shown(21)) << "the ten-frame after two";
    for (const int item : {22, 30, 41}) {
        stamp(item, 300, 500);
        EXPECT_FALSE(shown(item)) << "picture " << item << " after one";
    }
    EXPECT_TRUE(shown(23));
    for (int copy = 0; copy < 5; ++copy) {
        stamp(44, 500 + 30 * copy, 550);
    }
    EXPECT_FALSE(shown(44)) << "the stars after five";
    // 4 cards, 2 ten-frames, 3 pictures and 5 stars.
    ASSERT_EQ(host->numChildren(), 14u);

    // Three clicks of 15 degrees make 45, on a single star; the other 13 copies stay at 0.
    play.Run("click screen/btnRotate\nclick screen/btnRotate\nclick screen/btnRotate");
    int turned = 0;
    for (const auto& copy : host->children()) {
        EXPECT_EQ(copy->scaleX(), 1);
        if (copy->rotation() != 0) {
            ++turned;
            EXPECT_DOUBLE_EQ(copy->rotation(), 45);
            EXPECT_EQ(copy->symbolName(), "StarCounter");
        }
    }
    EXPECT_EQ(turned, 1);

    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_FALSE(panel->visible());
    // visible() answers for the button itself: these are shown again although the panel around
    // them is hidden.
    for (const int item : {0, 21, 22, 41, 44}) {
        EXPECT_TRUE(shown(item)) << item;
    }
}

// The library classes the palette items, target areas and copies are made of.
TEST_F(Lesson11, ItemsAreOfTheirLibraryClasses) {
    CheckClasses(kLesson, {{"baobao", "btn0", "CommonLink_BtnNumBig"},
                           {"game1", "btn0", "C8_L11_G1_btn_Num"},
                           {"game2", "area5", "C8_L11_G2_btn_Num"},
                           {"game3", "btn0", "C8_L11_G3_btn_Num"}});
}

}  // namespace
}  // namespace lessontest
