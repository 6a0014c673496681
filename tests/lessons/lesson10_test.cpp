// Lesson 10 played on the placeholder tree: the games and baobao by a table of plays, the
// staged reveal of tanmi1 with its refusals, and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"

namespace lessontest {
namespace {

// Plays lesson 10's take-aways through LessonPlay. The answer lists give one number per area,
// kPlays joins them with extra steps and the verdict due, and Play runs each row as one case.
// tanmi1 and tanmi2 are clicked through in separate tests, which read the reveal's frames and the
// panel's copies from the clips. Steps inside those two tests build on each other and cannot be
// reordered freely.
constexpr int kLesson = 10;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Each entry stamped onto its area, in area order, leaving out area `leaveOut`.
const std::vector<int> kBaobao = {16, 9, 7, 13, 9, 4, 17, 9, 8, 15, 9, 6};
// Threes of whole, part taken and rest: 16 - 9 = 7, 11 - 9 = 2 and 17 - 9 = 8, each twice.
const std::vector<int> kGame1 = {16, 9, 7, 16, 9, 7, 11, 9, 2, 11, 9, 2, 17, 9, 8, 17, 9, 8};
// Areas 0 to 5 hold 15 - 9 = 6 with 15 broken into 5 and 10; 10 - 9 leaves 1, and 5 + 1 is the 6.
// The two groups of four after it hold a rest, the ones, the ten and the 1 left of it: 2 = 1 + 1,
// then 5 = 4 + 1.
const std::vector<int> kGame2 = {15, 9, 6, 5, 10, 1, 2, 1, 10, 1, 5, 4, 10, 1};
const std::vector<int> kGame3 = {13, 9, 4, 13, 9, 4, 15, 9, 6, 15, 9, 6, 12, 9, 3, 12, 9, 3};
// Two sixes in the order of game2's first: 14 - 9 = 5 with 4, 10, 1, then 16 - 9 = 7 with 6, 10,
// 1. Area 10 is the second ten.
const std::vector<int> kGame4 = {14, 9, 5, 4, 10, 1, 16, 9, 7, 6, 10, 1};

// Each take-away belongs to its own row: 13 - 9 = 4 is true but fails in the place of 16 - 9 = 7.
// baobao's 9 allows five copies for four areas; the spare does no harm off the sentences, but over
// the 16 it replaces the right answer. The row for items needed once also checks that 5, 1 and 10,
// which game2 needs more often, outlast their first copy.
const Scenario kPlays[] = {
    {"baobao", "the four take-aways", Answer(kBaobao), kPraise},
    {"baobao", "the spare 9 off the sentences", Then(Answer(kBaobao), {Off(9, 880, 300)}), kPraise},
    {"baobao", "the spare 9 made later over the 16", Then(Answer(kBaobao), {Put(9, 0)}), kTryAgain},
    {"baobao",
     "the first two rows swapped",
     {Put(13, 0), Put(9, 1), Put(4, 2), Put(16, 3), Put(9, 4), Put(7, 5), Put(17, 6), Put(9, 7),
      Put(8, 8), Put(15, 9), Put(9, 10), Put(6, 11)},
     kTryAgain},
    {"baobao",
     "every item hides at its limit",
     {Put(4, 5), Hidden(4), Shown(6), Put(9, 1), Put(9, 4), Put(9, 7), Put(9, 10), Shown(9),
      Off(9, 880, 300), Hidden(9)},
     Feedback::None},
    {"game1", "the six take-aways", Answer(kGame1), kPraise},
    {"game1", "one box empty", Answer(kGame1, 8), kTryAgain},
    {"game2", "the take-aways with their tens broken", Answer(kGame2), kPraise},
    {"game2",
     "the ones and the ten swapped",
     {Put(15, 0), Put(9, 1), Put(6, 2), Put(10, 3), Put(5, 4), Put(1, 5), Put(2, 6), Put(1, 7),
      Put(10, 8), Put(1, 9), Put(5, 10), Put(4, 11), Put(10, 12), Put(1, 13)},
     kTryAgain},
    {"game2",
     "items needed once hide after one copy",
     {Put(2, 6), Put(4, 11), Put(6, 2), Put(9, 1), Put(15, 0), Hidden(2), Hidden(4), Hidden(6),
      Hidden(9), Hidden(15), Put(5, 3), Shown(5), Put(1, 5), Shown(1), Put(10, 4), Shown(10)},
     Feedback::None},
    {"game3", "the six take-aways", Answer(kGame3), kPraise},
    {"game3", "the last box empty", Answer(kGame3, 17), kTryAgain},
    {"game4", "both take-aways with their tens broken", Answer(kGame4), kPraise},
    {"game4", "a second 5 left off the sentences", Then(Answer(kGame4), {Off(5, 880, 300)}),
     kPraise},
    {"game4", "the ten of the second take-away empty", Answer(kGame4, 10), kTryAgain},
};

class Lesson10 : public OnTree<::testing::TestWithParam<Scenario>> {};

TEST_P(Lesson10, Plays) {
    Play(kLesson, GetParam());
}

// Names come from the rows through TestName and must all differ.
INSTANTIATE_TEST_SUITE_P(Screens, Lesson10, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// Reuses the fixture for plain tests. No row is attached to them, so GetParam is not available.
class Lesson10Screen : public Lesson10 {};

TEST_F(Lesson10Screen, Tanmi1StagesOnlyInTurn) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    // A missing label becomes -1 and fails the first assertion below, so the table never runs with
    // a meaningless frame.
    const int stage1 = mc->frameOfLabel("lb_1").value_or(-1);
    const int stage2 = mc->frameOfLabel("lb_2").value_or(-1);
    ASSERT_GE(stage1, 31) << "the art puts lb_1 past the frame btn2 waits for";
    ASSERT_GT(stage2, stage1);

    // btn1 is refused on frame 1 and accepted on frame 12; btn2 is refused on 12 and accepted from
    // 31 on. From stage1 the label frame is already high enough for btn2. After the restart, 60
    // ticks from frame 2 would reach 62, so frame 40 shows that the first stage stops by itself,
    // and btn2 works from there without btn1.
    const struct {
        const char* what;
        const char* commands;
        int frame;
    } steps[] = {
        {"btn1 before the start is refused", "click screen/btn1", 1},
        {"btn2 before the start is refused", "click screen/btn2", 1},
        {"btn0 plays from frame 2", "click screen/btn0", 2},
        {"the animation runs", "tick 10", 12},
        {"btn2 below frame 31 is refused", "click screen/btn2", 12},
        {"btn1 shows the second stage", "click screen/btn1", stage1},
        {"and stays there", "tick 5", stage1},
        {"btn2 then shows the third", "click screen/btn2", stage2},
        {"restart goes back to frame 1", "click screen/btnRestart", 1},
        {"btn1 is refused again", "click screen/btn1\ntick 3", 1},
        {"btn0 runs the first stage to its end", "click screen/btn0\ntick 60", 40},
        {"btn2 from the end of the first stage", "click screen/btn2", stage2},
        {"btn0 again replays from frame 2", "click screen/btn0", 2},
    };
    for (const auto& step : steps) {
        const auto lines = play.Run(step.commands);
        EXPECT_EQ(mc->currentFrame(), step.frame) << step.what;
        // The restart may play a sound, so only the other steps, refused presses included, must
        // give no line that begins with "sound".
        if (std::string(step.commands).find("btnRestart") == std::string::npos) {
            for (const auto& line : lines) {
                EXPECT_NE(line.rfind("sound", 0), 0u) << step.what << ": " << line;
            }
        }
    }
}

TEST_F(Lesson10Screen, Tanmi2PanelCopiesWithinTheirLimits) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr panel = play.Clip("panelHost");
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(panel && host);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(play.Clip("menu")->visible());

    play.Run("click screen/btnRotate");  // no copy released yet: nothing to turn
    play.Run("click screen/btnMenu");
    ASSERT_TRUE(panel->visible());
    EXPECT_TRUE(play.Clip("menu")->visible());

    // Card 5 gives four copies, at scale 3, then hides.
    for (int copy = 0; copy < 4; ++copy) {
        // The drop points are 130 apart, from x 120 to 510, so the copies do not share a spot.
        play.Do({Shown(5), Off(5, 120 + 130 * copy, 250)});
    }
    play.Do(Hidden(5));
    ASSERT_EQ(host->numChildren(), 4u);
    for (const auto& copy : host->children()) {
        EXPECT_EQ(copy->symbolName(), "NumCard");
        EXPECT_EQ(copy->scaleX(), 3);
        EXPECT_EQ(copy->childByName("txt")->text(), "5");
    }

    // The ten-frame board (item 21) gives two, at scale 1.2.
    const rt::ClipPtr board = play.Clip("panelHost/btn21");
    // Both boards are dropped on one point, and the second still counts as a copy of its own.
    for (int copy = 0; copy < 2; ++copy) {
        ASSERT_TRUE(board->visible());
        const rt::Point from = play.Centre(board);
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) +
                 "\nmove 400 500\nrelease 400 500");
    }
    EXPECT_FALSE(board->visible());
    ASSERT_EQ(host->numChildren(), 6u);
    // Boards are picked out by symbol name because the host also holds the four cards.
    int boards = 0;
    for (const auto& copy : host->children()) {
        if (copy->symbolName() == "TenFrameBoard") {
            ++boards;
            EXPECT_DOUBLE_EQ(copy->scaleX(), 1.2);
        }
    }
    EXPECT_EQ(boards, 2);

    // Turn turns the copy released last.
    play.Run("click screen/btnRotate\nclick screen/btnRotate");
    int turned = 0;
    for (const auto& copy : host->children()) {
        if (copy->rotation() != 0) {
            ++turned;
            EXPECT_DOUBLE_EQ(copy->rotation(), -2);
        }
    }
    EXPECT_EQ(turned, 1);

    // The menu button hides the panel again; restart clears and hides.
    play.Run("click screen/btnMenu");
    EXPECT_FALSE(panel->visible());
    // Opened once more so that Restart meets an open panel and has something to hide.
    play.Run("click screen/btnMenu");
    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(play.Clip("menu")->visible());
    // The board had used up its two copies, so this shows the restart bringing it back.
    EXPECT_TRUE(board->visible());
    EXPECT_TRUE(play.Clip("panelHost/btn4")->visible());
}

}  // namespace
}  // namespace lessontest
