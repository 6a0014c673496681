// Lesson 12 played on the placeholder tree: the number games, the link games and the marks and
// sums of baobao by a table of plays; the delayed praise of tanmi1, the gate button of game4
// and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Korvane/Games/NamedFields.h"
#include "LessonPlay.h"
#include "ScriptPlay.h"
#include "lessons/lesson12/lesson12.h"

namespace lessontest {
namespace {

// Plays the screens of lesson 12 and compares the feedback with what is expected. One table covers
// the number, link and baobao screens; a row may carry steps, a command script or both, and Play
// runs it. The helpers above the table turn numbers into drags, so that a row reads like the sum
// on the screen. Timing, restart, the pen button and the copy panel are tested one by one on a
// second fixture, by reading clips and the lines that Run returns.
constexpr int kLesson = 12;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// baobao: the tile showing `label` (btnA0..btnA10 show 3..13) onto area `area`.
std::string PutA(int label, int area) {
    // Label 9 into area 0 drags btnA6 to area0. Labels must lie in 3-13, or the name matches none
    // of the tiles listed above.
    return DragTo("btnA" + std::to_string(label - 3), "area" + std::to_string(area));
}
// baobao: the rows, three numbers each, into areas 0-8.
std::string Rows(const std::vector<int>& numbers) {
    std::string script;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // A 0 leaves its area empty and does not shift the rest, since the area comes from the
        // index: a 0 in the ninth place keeps area8 free.
        if (numbers[i] > 0) {
            script += PutA(numbers[i], static_cast<int>(i));
        }
    }
    return script;
}
// baobao: the six cards that make more than 10.
const std::string kMarks =
    "click screen/btn0\nclick screen/btn3\nclick screen/btn4\n"
    "click screen/btn7\nclick screen/btn9\nclick screen/btn10\n";
// 9 + 3 = 12, 8 + 5 = 13, 7 + 4 = 11.
const std::vector<int> kSums = {9, 3, 12, 8, 5, 13, 7, 4, 11};

// Here each even button goes to the next odd one; game4 links 0-3 with 4-7 and game7 links 0-5
// with 6-11, both in mixed order.
const std::vector<std::pair<int, int>> kGame3 = {{0, 1}, {2, 3}, {4, 5}, {6, 7}};
const std::vector<std::pair<int, int>> kGame4 = {{0, 6}, {1, 4}, {2, 7}, {3, 5}};
const std::vector<std::pair<int, int>> kGame7 = {{0, 8}, {1, 10}, {2, 6}, {3, 11}, {4, 7}, {5, 9}};

// 5 + 6 = 11, 6 + 7 = 13, 7 + 5 = 12, 5 + 7 = 12. With swapFirstRow the first becomes 6 + 5 = 11,
// which is still true but not the order the boxes expect.
std::vector<Step> Game5(int swapFirstRow = false) {
    std::vector<Step> steps = {Put(5, 0),  Put(6, 1),  Put(11, 2), Put(6, 3),
                               Put(7, 4),  Put(13, 5), Put(7, 6),  Put(5, 7),
                               Put(12, 8), Put(5, 9),  Put(7, 10), Put(12, 11)};
    if (swapFirstRow) {
        steps[0] = Put(6, 0);
        steps[1] = Put(5, 1);
    }
    return steps;
}

// 14 − 7 = 7, 12 − 5 = 7, 9 − 2 = 7, 12 − 9 = 3.
std::vector<Step> Game6() {
    return {Put(14, 0), Put(7, 1), Put(7, 2), Put(12, 3), Put(5, 4),  Put(7, 5),
            Put(9, 6),  Put(2, 7), Put(7, 8), Put(12, 9), Put(9, 10), Put(3, 11)};
}

// The screens differ in what they accept. game1 and game5 refuse swapped addends, while baobao
// takes 3 + 9 for 9 + 3 and 4 + 7 for 7 + 4, but neither the sum in front nor two rows exchanged.
// game4 and game7 ignore links until color0 is clicked, so the same links fail without it. Stock
// counts copies, not filled boxes: in game5 the third 5 is dropped at 400, 560, outside the boxes,
// and still hides the tile.
const ScriptScenario kPlays[] = {
    {"game1", "6 and 7 make 13", {Put(6, 0), Put(7, 1), Put(13, 2)}, "", kPraise},
    {"game1", "the addends swapped", {Put(7, 0), Put(6, 1), Put(13, 2)}, "", kTryAgain},
    {"game1", "12 in place of 13", {Put(6, 0), Put(7, 1), Put(12, 2)}, "", kTryAgain},
    {"game1",
     "12 laid over 13 loses to the higher tile",
     {Put(6, 0), Put(7, 1), Put(13, 2), Put(12, 2)},
     "",
     kPraise},
    {"game2", "7 and 8 make 15", {Put(7, 0), Put(8, 1), Put(15, 2)}, "", kPraise},
    {"game2", "13 in place of 15", {Put(7, 0), Put(8, 1), Put(13, 2)}, "", kTryAgain},
    {"game2", "the sum box empty", {Put(7, 0), Put(8, 1)}, "", kTryAgain},
    {"game3", "every sum to its answer", {}, Links(kGame3), kPraise},
    {"game3", "two answers swapped", {}, Links({{0, 3}, {2, 1}, {4, 5}, {6, 7}}), kTryAgain},
    {"game3", "one sum left unlinked", {}, Links({{0, 1}, {2, 3}, {4, 5}}), kTryAgain},
    {"game3",
     "a wrong link replaced by the right one",
     {},
     Links({{0, 3}}) + Links(kGame3),
     kPraise},
    {"game4",
     "the pen, then every take-away",
     {},
     "click screen/color0\n" + Links(kGame4),
     kPraise},
    {"game4", "links before the pen do nothing", {}, Links(kGame4), kTryAgain},
    {"game4",
     "two answers swapped",
     {},
     "click screen/color0\n" + Links({{0, 4}, {1, 6}, {2, 7}, {3, 5}}),
     kTryAgain},
    {"game7", "the pen, then all six", {}, "click screen/color0\n" + Links(kGame7), kPraise},
    {"game7", "links before the pen do nothing", {}, Links(kGame7), kTryAgain},
    {"game7",
     "the last two answers swapped",
     {},
     "click screen/color0\n" + Links({{0, 8}, {1, 10}, {2, 6}, {3, 11}, {4, 9}, {5, 7}}),
     kTryAgain},
    {"game5", "the four sums", Game5(), "", kPraise},
    {"game5", "the first addends swapped", Game5(true), "", kTryAgain},
    {"game5",
     "5 hides after its third copy",
     {Put(5, 0), Put(5, 7), Shown(5), Off(5, 400, 560), Hidden(5), Shown(7)},
     "",
     Feedback::None},
    {"game6", "the four take-aways, 14 and 7 used up",
     [] {
         // The answer uses 14 once and 7 four times, which empties both; 12 is used twice and has
         // copies left.
         auto steps = Game6();
         steps.push_back(Hidden(14));
         steps.push_back(Hidden(7));
         steps.push_back(Shown(12));
         return steps;
     }(),
     "", kPraise},
    {"game6",
     "14 hides after its first copy",
     {Shown(14), Off(14, 400, 560), Hidden(14)},
     "",
     Feedback::None},
    {"game6", "3 and 9 swapped in the last row",
     [] {
         auto steps = Game6();
         // The last row becomes 12 − 3 = 9: true as a sum, but not the take-away asked for.
         steps[10] = Put(3, 10);
         steps[11] = Put(9, 11);
         return steps;
     }(),
     "", kTryAgain},
    {"baobao", "the marks and the three sums", {}, kMarks + Rows(kSums), kPraise},
    {"baobao",
     "the addends of the first row swapped",
     {},
     kMarks + Rows({3, 9, 12, 8, 5, 13, 4, 7, 11}),
     kPraise},
    {"baobao", "the sum first", {}, kMarks + Rows({12, 3, 9, 8, 5, 13, 7, 4, 11}), kTryAgain},
    {"baobao",
     "the first two rows swapped",
     {},
     kMarks + Rows({8, 5, 13, 9, 3, 12, 7, 4, 11}),
     kTryAgain},
    {"baobao", "one box empty", {}, kMarks + Rows({9, 3, 12, 8, 5, 13, 7, 4, 0}), kTryAgain},
    {"baobao",
     "the distractor 6 in a row",
     {},
     kMarks + Rows({9, 3, 12, 8, 5, 13, 6, 4, 11}),
     kTryAgain},
    {"baobao",
     "the distractor 10 in place of 13",
     {},
     kMarks + Rows({9, 3, 12, 8, 5, 10, 7, 4, 11}),
     kTryAgain},
    {"baobao",
     "10 laid over 13 loses to the higher tile",
     {},
     kMarks + Rows(kSums) + PutA(10, 5),
     kPraise},
    {"baobao",
     "one card too many marked",
     {},
     kMarks + "click screen/btn1\n" + Rows(kSums),
     kTryAgain},
    {"baobao", "no card marked", {}, Rows(kSums), kTryAgain},
};

class Lesson12 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson12, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson12, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson12Screen : public OnTree<> {
  protected:
    // Recognises praise by the loading of a clip whose path begins with this prefix. It sees just
    // the lines passed in, so a test must hand over the output of the very Run in which the praise
    // may come.
    static bool ShowsPraise(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            if (line.rfind("load: Volume8/Shared/Swfs/dui", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

const std::vector<Step> kTanmi1 = {Put(5, 0), Put(7, 1), Put(12, 2), Put(13, 3), Put(9, 4)};

TEST_F(Lesson12Screen, Tanmi1PraiseWaitsForTheReward) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    play.Do({Put(7, 0), Put(5, 1), Put(12, 2), Put(13, 3), Put(9, 4)});
    EXPECT_EQ(Name(play.Check()), std::string("try-again"));
    EXPECT_EQ(mc->currentFrame(), 1) << "a wrong check plays no reward";

    play.Restart();
    // The right answer by palette index instead of number: tile 3 goes to area 2, tile 4 to area
    // 3, tile 2 to area 4.
    play.Do({Tile(0, 0), Tile(1, 1), Tile(3, 2), Tile(4, 3), Tile(2, 4)});
    // Clicked through Run, not Check, so that the lines of the first tick can be searched for
    // praise.
    auto lines = play.Run("click screen/btnCheck\ntick");
    EXPECT_FALSE(ShowsPraise(lines)) << "no praise before the reward's end";
    EXPECT_GT(mc->currentFrame(), 1);
    EXPECT_TRUE(play.Clip("btnCheck")->mouseEnabled()) << "check stays active while mc runs";
    lines.clear();
    // One tick at a time, to catch the exact tick of the praise: as long as it has not come, mc
    // must be short of its last frame. The limit of 100 ends the loop if it never comes, and the
    // expectation after it then fails.
    for (int tick = 0; tick < 100 && !ShowsPraise(lines); ++tick) {
        lines = play.Run("tick");
        if (!ShowsPraise(lines)) {
            EXPECT_LT(mc->currentFrame(), mc->totalFrames());
        }
    }
    EXPECT_TRUE(ShowsPraise(lines)) << "the praise comes at the reward's last frame";
    EXPECT_EQ(mc->currentFrame(), mc->totalFrames());

    // Again right, again the reward first: the praise comes once more at its end.
    play.Run("tick 120");
    lines = play.Run("click screen/btnCheck\ntick 100");
    EXPECT_TRUE(ShowsPraise(lines));
}

TEST_F(Lesson12Screen, Tanmi1RestartWhileTheRewardRunsCancelsThePraise) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    play.Do(kTanmi1);
    // Five ticks stop inside the reward, before its praise is due.
    play.Run("click screen/btnCheck\ntick 5");
    play.Restart();
    EXPECT_EQ(play.Clip("mc")->currentFrame(), 1);
    // 100 ticks is the span in which the test above waits for the praise, so a praise left pending
    // by the restart would show up here.
    const auto lines = play.Run("tick 100");
    EXPECT_FALSE(ShowsPraise(lines));
    EXPECT_EQ(play.Clip("mc")->currentFrame(), 1);
}

TEST_F(Lesson12Screen, LinkRestartRemovesEveryLineAndKeepsTheGateOpen) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game4"));
    // Counted before the first line is drawn, as the number a restart must come back to.
    const std::size_t clips = play.Screen()->numChildren();
    // Two finished links, then a click on btn2 that starts a third and leaves it open.
    play.Run("click screen/color0\n" + Links({{0, 6}, {1, 4}}) + "click screen/btn2");
    EXPECT_GT(play.Screen()->numChildren(), clips) << "the lines and the rubber band";
    play.Restart();
    EXPECT_EQ(play.Screen()->numChildren(), clips);
    for (int i = 0; i < 8; ++i) {
        // The drawn line and the link noted on the button are separate, so both must be gone; a
        // link left behind could count in the next check.
        EXPECT_FALSE(
            play.Clip("btn" + std::to_string(i))->fields().has(Korvane::Games::NamedFields::kLink))
            << "btn" << i;
    }
    // color0 is not clicked again: without an open gate these links would do nothing and the check
    // would fail.
    play.Run(Links(kGame4));
    EXPECT_EQ(Name(play.Check()), std::string("praise")) << "the gate stays open";
}

TEST_F(Lesson12Screen, Game4PenButtonLightsWhileHeld) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game4"));
    const rt::ClipPtr gate = play.Clip("color0");
    const rt::ClipPtr bg = gate->childByName("bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(gate->currentFrame(), 1);
    EXPECT_EQ(bg->currentFrame(), 1);
    const rt::Point at = play.Centre(gate);
    const std::string xy = std::to_string(at.x) + " " + std::to_string(at.y);
    play.Run("press " + xy + "\ntick 3");
    EXPECT_EQ(bg->currentFrame(), 2);
    play.Run("release " + xy + "\ntick");
    EXPECT_EQ(bg->currentFrame(), 1);
    // The release point lies off the button. No tick follows, so the light must be out as soon as
    // the release is handled.
    play.Run("press " + xy + "\nmove 500 650\nrelease 500 650");
    EXPECT_EQ(bg->currentFrame(), 1) << "pressed and released elsewhere, it does not stay lit";
}

TEST_F(Lesson12Screen, Tanmi2CopyPanelLimitsScaleAndTurn) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    // Makes sure the screen was built as the lesson's own class.
    EXPECT_NE(dynamic_cast<lessons::lesson12::tanmi2*>(play.Screen().get()), nullptr);
    EXPECT_FALSE(play.Clip("panelHost")->visible());
    play.Run("click screen/btnMenu");
    ASSERT_TRUE(play.Clip("panelHost")->visible());

    const rt::ClipPtr host = play.Clip("host");
    // A picture gives one copy, then hides.
    const rt::Point from = play.Centre(play.Clip("panelHost/btn20"));
    play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) +
             "\nmove 300 300\nrelease 300 300");
    ASSERT_EQ(host->numChildren(), 1u);
    EXPECT_FALSE(play.Clip("panelHost/btn20")->visible());
    EXPECT_TRUE(play.Clip("panelHost/btn21")->visible());

    // A card gives four.
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(play.Clip("panelHost/btn6")->visible()) << "before copy " << k + 1;
        // Off takes the number on the card: 7 is btn6. The copies land at x 200, 260, 320 and 380,
        // clear of the picture at 300.
        play.Do(Off(7, 200 + 60 * k, 400));
    }
    EXPECT_FALSE(play.Clip("panelHost/btn6")->visible());
    // One picture and four cards.
    ASSERT_EQ(host->numChildren(), 5u);

    // Two clicks make 30 degrees. The copies are told apart by x below, so no other copy may stand
    // at 380.
    play.Run("click screen/btnRotate\nclick screen/btnRotate");
    for (const rt::ClipPtr& copy : host->children()) {
        EXPECT_EQ(copy->scaleX(), 1);
        // Only the copy released last (the fourth 7, at x 380) turns, 15 degrees a click.
        EXPECT_EQ(copy->rotation(), copy->x() == 380 ? 30 : 0) << "copy at " << copy->x();
    }

    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_FALSE(play.Clip("panelHost")->visible());
    // Its single copy was used up; the restart gives it back.
    EXPECT_TRUE(play.Clip("panelHost/btn20")->visible());
}

}  // namespace
}  // namespace lessontest
