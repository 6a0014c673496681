// Lesson 17 played on the placeholder tree: the one-answer games, the order game and the star
// marking of game3 by a table of plays; the tens reveal of tanmi1 and the copy panel of
// tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Hands each row of a table of plays to Play under the lesson's number, as a test of its own that
// names the feedback it expects. What a verdict can't show (frames, visibility, positions, logged
// sounds) is checked by the Lesson17Screen tests, which open a screen through LessonPlay, drive it
// with script lines and read its clips back. Inside such a test the steps build on each other:
// each one goes on from the state the last one left, and Restart marks what is put back and what
// stays.
constexpr int kLesson = 17;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// The tap on color0 has to come first: the row that clicks the same stars without it expects
// TryAgain. Clicks takes both ends, so 0 to 19 is twenty stars. Define it above kPlays, whose rows
// copy its text while the file's globals are set up in order.
const std::string kAllStars = "click screen/color0\n" + Clicks("btn", 0, 19);

// A row holds module, description, steps, script and expected feedback. Steps run in order, and
// Put(10, 0) brings value 10 to area 0. When two pieces share a box the games differ: in baobao
// the 5 loses to the 10 although it is dropped later, while in game2 the later copy decides. A
// second click on a marked star unmarks it, so all stars plus btn7 again fails. The row expecting
// None rests on its Shown and Hidden steps.
const ScriptScenario kPlays[] = {
    {"baobao", "10 fingers", {Put(10, 0)}, "", kPraise},
    {"baobao", "15 fingers", {Put(15, 0)}, "", kTryAgain},
    {"baobao", "the box empty", {}, "", kTryAgain},
    {"baobao", "15 over 10 wins the box", {Put(10, 0), Put(15, 0)}, "", kTryAgain},
    {"baobao", "5 under 10 loses the box", {Put(10, 0), Put(5, 0)}, "", kPraise},
    {"game1", "a ten and two ones make 12", {Put(12, 0)}, "", kPraise},
    {"game1", "13", {Put(13, 0)}, "", kTryAgain},
    {"game1", "12 dropped beside the box", {Off(12, 500, 500)}, "", kTryAgain},
    {"game2", "a copy of 9", {Put(9, 0)}, "", kPraise},
    {"game2", "a copy of 8", {Put(8, 0)}, "", kTryAgain},
    {"game2", "a later 8 over the 9", {Put(9, 0), Put(8, 0)}, "", kTryAgain},
    {"game2", "a later 9 over the 8", {Put(8, 0), Put(9, 0)}, "", kPraise},
    {"game2",
     "the 9 hides after its second copy",
     {Put(9, 0), Shown(9), Off(9, 400, 500), Hidden(9), Shown(8)},
     "",
     Feedback::None},
    {"game3", "100 and every star", {}, DragTo("Btn1", "area0") + kAllStars, kPraise},
    {"game3", "110 and every star", {}, DragTo("Btn2", "area0") + kAllStars, kTryAgain},
    {"game3",
     "100 with one star unmarked",
     {},
     DragTo("Btn1", "area0") + "click screen/color0\n" + Clicks("btn", 0, 18),
     kTryAgain},
    {"game3",
     "100 with a star marked twice",
     {},
     DragTo("Btn1", "area0") + kAllStars + "click screen/btn7\n",
     kTryAgain},
    {"game3",
     "stars clicked before the star box",
     {},
     DragTo("Btn1", "area0") + Clicks("btn", 0, 19),
     kTryAgain},
    {"game4", "seven bundles make 70", {Put(70, 0)}, "", kPraise},
    {"game4", "60", {Put(60, 0)}, "", kTryAgain},
    {"game5", "8 < 13 < 14 < 18", {Put(8, 0), Put(13, 1), Put(14, 2), Put(18, 3)}, "", kPraise},
    {"game5", "13 and 14 swapped", {Put(8, 0), Put(14, 1), Put(13, 2), Put(18, 3)}, "", kTryAgain},
    {"game5", "the last place empty", {Put(8, 0), Put(13, 1), Put(14, 2)}, "", kTryAgain},
};

class Lesson17 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson17, Plays) {
    Play(kLesson, GetParam());
}

// Google Test needs names that are unique within the suite and made of letters, digits and
// underscores, so two rows must not lead TestName to the same text.
INSTANTIATE_TEST_SUITE_P(Screens, Lesson17, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson17Screen : public OnTree<> {};

TEST_F(Lesson17Screen, TransformGamesGiveTheTileTheBoxTurnAndSizeUntilRestart) {
    for (const char* module : {"game1", "game4"}) {
        LessonPlay play(kLesson);
        ASSERT_TRUE(play.Open(module));
        const rt::ClipPtr tile = play.Clip("btn1");
        const rt::ClipPtr area = play.Clip("area0");
        const double homeX = tile->x();
        // Without this the rotation check below would also pass for a tile that was never turned.
        ASSERT_NE(area->rotation(), 0) << module << ": the art turns the box";
        play.Run(DragTo("btn1", "area0"));
        EXPECT_EQ(tile->x(), area->x()) << module;
        EXPECT_DOUBLE_EQ(tile->rotation(), area->rotation()) << module;
        EXPECT_DOUBLE_EQ(tile->scaleX(), area->scaleX()) << module;
        play.Restart();
        EXPECT_EQ(tile->x(), homeX) << module;
        EXPECT_DOUBLE_EQ(tile->rotation(), 0) << module;
        EXPECT_DOUBLE_EQ(tile->scaleX(), 1) << module;
    }
}

TEST_F(Lesson17Screen, Game3StarBoxStaysOpenAcrossRestart) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game3"));
    play.Run("click screen/btn3");
    EXPECT_EQ(play.Clip("btn3")->currentFrame(), 2) << "shut box: the star stays unmarked";
    // Frame 1 is the marked star and frame 2 the unmarked one. The first click had no effect, so
    // this one marks the star instead of toggling it back.
    play.Run("click screen/color0\nclick screen/btn3");
    EXPECT_EQ(play.Clip("btn3")->currentFrame(), 1);
    play.Restart();
    EXPECT_EQ(play.Clip("btn3")->currentFrame(), 2);
    play.Run("click screen/btn3");
    EXPECT_EQ(play.Clip("btn3")->currentFrame(), 1) << "no second tap on the box needed";
}

TEST_F(Lesson17Screen, Tanmi1ButtonsShowTheirTensWhateverWasShown) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const auto shown = [&] {
        std::string s;
        for (int k = 0; k < 5; ++k) {
            s += play.Clip("mc" + std::to_string(k))->visible() ? '1' : '0';
        }
        return s;
    };
    EXPECT_EQ(shown(), "00000") << "it starts with nothing shown";
    // The order matters, as nothing is reset between presses: the count goes 3, 5, 1, 2, so btn0
    // has to hide four clips and not just show its own.
    const std::pair<const char*, const char*> presses[] = {
        {"btn2", "11100"}, {"btn3", "11111"}, {"btn0", "10000"}, {"btn1", "11000"}};
    for (const auto& [button, expected] : presses) {
        play.Run(std::string("click screen/") + button);
        EXPECT_EQ(shown(), expected) << button;
    }
    const auto lines = play.Restart();
    EXPECT_EQ(shown(), "00000");
    EXPECT_FALSE(Has(lines, "sound-stop: " + play.Folder() + "../Shared/Sounds/Sd_DJ.mp3"))
        << "the click sound plays out";
}

TEST_F(Lesson17Screen, Tanmi2PanelGivesItsCopiesUpToTheLimits) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    play.Run("click screen/btnMenu");
    ASSERT_TRUE(play.Clip("panelHost")->visible());
    EXPECT_EQ(play.Clip("panelHost/btn10/txt")->text(), "0");
    play.Do({Off(1, 300, 300), Off(1, 400, 300), Shown(1), Off(1, 500, 300), Hidden(1), Shown(0)});
    const rt::ClipPtr bundle = play.Clip("panelHost/btn11");
    for (int k = 0; k < 11; ++k) {
        // Checked before each drag, so a bundle that hides too early stops the test at the copy
        // where it happened.
        ASSERT_TRUE(bundle->visible()) << "copy " << k;
        const rt::Point from = play.Centre(bundle);
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) +
                 "\nmove 200 400\nrelease 200 400");
    }
    EXPECT_FALSE(bundle->visible()) << "eleven bundles, then hidden";
    // Three loose copies of 1 from the steps above and eleven bundles make 14.
    EXPECT_EQ(play.Clip("host")->numChildren(), 14u);
    play.Restart();
    EXPECT_EQ(play.Clip("host")->numChildren(), 0u);
    EXPECT_TRUE(bundle->visible());
}

}  // namespace
}  // namespace lessontest
