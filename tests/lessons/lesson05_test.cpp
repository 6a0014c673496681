// Lesson 5 played on the placeholder tree: the marking, colouring, number and placing games by
// a table of plays; the reveal of tanmi1 and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays lesson 5 from a table and then looks closer at three screens. The strings above the table
// hold the correct part of an answer, and a row completes it rightly or wrongly before Play
// compares the feedback. The screen tests open one LessonPlay each and run short scripts on it,
// reading clips and log lines in between. State carries over from one Run to the next within a
// test, so the order of the scripts matters.
constexpr int kLesson = 5;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Needed before the marking clicks of baobao and game6; the rows that leave it out expect
// try-again even though the right clip is clicked. It and the strings below must stay defined
// above kPlays, which is built from them at start-up.
const std::string kGate = "click screen/color0\n";

// game1: 3 and 2 (cells 0 and 3) red, 8, 6, 9, 7 blue.
const std::string kGame1Red = Paint(0, "b", {0, 3});
// game3: 30 and 60 (cells 1 and 4) red, 25, 48, 71, 52 blue.
const std::string kGame3Red = Paint(0, "a", {1, 4});
// game6: 6, 7 and 9 bundles.
const std::string kTens = DragTo("b0", "area0") + DragTo("b1", "area1") + DragTo("b3", "area2");

// game4: the 6-dot card (b2) under 6, 8 (b0) under 8, 10 (b3) under 10, 9 (b1) under 9.
const std::string kCards = DragTo("b2", "btn0") + DragTo("b0", "btn1") + DragTo("b3", "btn2");

// Many wrong rows start from a correct part and spoil one thing, so a failure points at a single
// rule. A blank cell or box counts as wrong, and a tile put on a filled box counts over the
// earlier one: game2 has 4 in box 1, then a 5 on top, and expects try-again. Clicking a marked
// basket again removes the mark. In game6 both halves must be right: with 60, 70 and 90 placed,
// marking btn1 is praised and marking btn0 is not.
const ScriptScenario kPlays[] = {
    {"baobao", "the basket of 7", {}, kGate + "click screen/btn3", kPraise},
    {"baobao", "the basket of 5", {}, kGate + "click screen/btn2", kTryAgain},
    {"baobao", "7 and 9 both marked", {}, kGate + Clicks("btn", 1, 3), kTryAgain},
    {"baobao",
     "7 tapped twice is unmarked",
     {},
     kGate + Clicks("btn", 3, 3) + Clicks("btn", 3, 3),
     kTryAgain},
    {"baobao", "the basket of 7 before the box", {}, "click screen/btn3", kTryAgain},
    {"game1", "small red big blue", {}, kGame1Red + Paint(1, "b", {1, 2, 4, 5}), kPraise},
    {"game1",
     "the colours swapped",
     {},
     Paint(1, "b", {0, 3}) + Paint(0, "b", {1, 2, 4, 5}),
     kTryAgain},
    {"game1", "9 left blank", {}, kGame1Red + Paint(1, "b", {1, 2, 5}), kTryAgain},
    {"game2", "6 4 9 7", {Put(6, 0), Put(4, 1), Put(9, 2), Put(7, 3)}, "", kPraise},
    {"game2", "spare 8 for 9", {Put(6, 0), Put(4, 1), Put(8, 2), Put(7, 3)}, "", kTryAgain},
    {"game2",
     "spare 5 over the 4",
     {Put(6, 0), Put(4, 1), Put(9, 2), Put(7, 3), Put(5, 1)},
     "",
     kTryAgain},
    {"game2", "the last box empty", {Put(6, 0), Put(4, 1), Put(9, 2)}, "", kTryAgain},
    {"game3", "tens red the rest blue", {}, kGame3Red + Paint(1, "a", {0, 2, 3, 5}), kPraise},
    {"game3",
     "25 red as well",
     {},
     kGame3Red + Paint(1, "a", {2, 3, 5}) + Paint(0, "a", {0}),
     kTryAgain},
    {"game3", "52 left blank", {}, kGame3Red + Paint(1, "a", {0, 2, 3}), kTryAgain},
    {"game4", "every card under its number", {}, kCards + DragTo("b1", "btn3"), kPraise},
    {"game4",
     "8 and 9 dots swapped",
     {},
     DragTo("b2", "btn0") + DragTo("b1", "btn1") + DragTo("b3", "btn2") + DragTo("b0", "btn3"),
     kTryAgain},
    {"game4",
     "the 9 card dropped between the rows",
     {},
     kCards + "press 412 500\nmove 412 400\nrelease 412 400",
     kTryAgain},
    {"game5", "5 7 4", {Put(5, 0), Put(7, 1), Put(4, 2)}, "", kPraise},
    {"game5", "spare 6 after 4", {Put(6, 0), Put(7, 1), Put(4, 2)}, "", kTryAgain},
    {"game5", "spare 10 over the 7", {Put(5, 0), Put(7, 1), Put(4, 2), Put(10, 1)}, "", kTryAgain},
    {"game6", "60 70 90 and 90 marked", {}, kTens + kGate + "click screen/btn1", kPraise},
    {"game6", "right tens 70 marked", {}, kTens + kGate + "click screen/btn0", kTryAgain},
    {"game6",
     "spare 80 for 90 with 90 marked",
     {},
     DragTo("b0", "area0") + DragTo("b1", "area1") + DragTo("b2", "area2") + kGate +
         "click screen/btn1",
     kTryAgain},
    {"game6", "90 tapped before the box", {}, kTens + "click screen/btn1", kTryAgain},
};

class Lesson05 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson05, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson05, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// Takes no parameter, unlike Lesson05, so these tests run once each.
class Lesson05Screen : public OnTree<> {};

TEST_F(Lesson05Screen, Game4CardDroppedOutsideStaysWhereItFell) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game4"));
    // The press lands on b1, and the release point lies on none of the places. The card must rest
    // at exactly 412, 400, neither pulled to a number nor sent home.
    play.Run("press 412 500\nmove 412 400\nrelease 412 400");
    EXPECT_EQ(play.Clip("b1")->x(), 412);
    EXPECT_EQ(play.Clip("b1")->y(), 400);
}

TEST_F(Lesson05Screen, Tanmi1RevealReplaysItsStepSound) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    const std::string sounds = play.Folder() + "Sounds/";
    EXPECT_EQ(mc->currentFrame(), 1);

    // The reveal cuts the instruction; the instruction button keeps its frame.
    play.Run("click screen/btnIntro");
    // One click has to do three things: stop the instruction, start the step sound and move mc to
    // frame 2. The frame of btnIntro is read afterwards to show that cutting its sound did not
    // reset it.
    auto lines = play.Run("click screen/btn0");
    EXPECT_TRUE(Has(lines, "sound-stop: " + sounds + "TanMi1_Intro.mp3")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "TanMi1_Sd1.mp3")) << Join(lines);
    EXPECT_EQ(play.Clip("btnIntro")->currentFrame(), 2);
    EXPECT_EQ(mc->currentFrame(), 2);

    // Again: the frame stays, the step sound starts over.
    play.Run("tick 3");
    // The frame is already 2, so the stop and start lines are the only evidence that the second
    // click did anything.
    lines = play.Run("click screen/btn0");
    EXPECT_TRUE(Has(lines, "sound-stop: " + sounds + "TanMi1_Sd1.mp3")) << Join(lines);
    EXPECT_TRUE(Has(lines, "sound: " + sounds + "TanMi1_Sd1.mp3")) << Join(lines);
    // Further ticks must not move mc on: it is held on frame 2 and does not run as an animation.
    play.Run("tick 3");
    EXPECT_EQ(mc->currentFrame(), 2);

    play.Restart();
    EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(Lesson05Screen, Tanmi2GivesOneCopyOfEachPictureAtOneAndAHalf) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr panel = play.Clip("panelHost");
    const rt::ClipPtr host = play.Clip("host");
    // Ends the test here if either clip is missing, as both are dereferenced below.
    ASSERT_TRUE(panel && host);
    // The panel starts hidden, and its items can be dragged only after btnMenu has opened it.
    EXPECT_FALSE(panel->visible());
    play.Run("click screen/btnMenu");
    ASSERT_TRUE(panel->visible());

    for (int i = 0; i < 3; ++i) {
        const rt::ClipPtr item = play.Clip("panelHost/btn" + std::to_string(i));
        ASSERT_TRUE(item->visible()) << "item " << i;
        const rt::Point from = play.Centre(item);
        // The drops fall at x = 150, 350 and 550, so no copy is released on top of another.
        const std::string to = std::to_string(150 + 200 * i) + " 400";
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) + "\nmove " + to +
                 "\nrelease " + to);
        EXPECT_FALSE(item->visible()) << "item " << i << " hides after its one copy";
    }
    // Without this fatal check an empty host would let the scale loop pass unnoticed.
    ASSERT_EQ(host->numChildren(), 3u);
    for (const auto& copy : host->children()) {
        EXPECT_DOUBLE_EQ(copy->scaleX(), 1.5) << copy->symbolName();
    }

    // Restart has to undo three kinds of change: the copies made, the panel and menu opened, and
    // the items hidden after their one copy.
    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(play.Clip("menu")->visible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(play.Clip("panelHost/btn" + std::to_string(i))->visible());
    }
}

}  // namespace
}  // namespace lessontest
