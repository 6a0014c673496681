// Lesson 27 played on the placeholder tree: numbers up the stairs with a spare 6, choosing the
// one right card (with and without the gate, toggled or not), the red balloon, the answers of
// tanmi1 and the copy limits of the tanmi2 panel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"
#include "lessons/lesson27/lesson27.h"

namespace lessontest {
namespace {

// Plays lesson 27 from a table of tile drops and a table of click scripts, both judged by the
// feedback that Play gets. Small builders write the repeated parts: Stairs fills the steps in
// order and Colour paints balloons with one swatch. The remaining tests drive tanmi1, game2 and
// tanmi2 directly, to check frames, tints and copies, and that Restart brings back the first
// state.
constexpr int kLesson = 27;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

const std::string kGate = "click screen/color0\n";

// The stairs, smallest first; the tiles are btn0..btn8 = 5, 6, 7, 8, 9, 16, 19, 25, 28.
std::vector<Step> Stairs(int leaveOut = -1) {
    // Has no 6: that tile is the spare and stays at home in a right answer.
    const int order[] = {5, 7, 8, 9, 16, 19, 25, 28};
    std::vector<Step> steps;
    for (int area = 0; area < 8; ++area) {
        // The default -1 equals no area, so all eight steps are filled. Stairs(1) leaves out the 7
        // and keeps step 1 free for another tile.
        if (area != leaveOut) {
            steps.push_back(Put(order[area], area));
        }
    }
    return steps;
}

// The tile decides, not the drop order. The 6 is dropped last in both spare rows, yet it beats the
// 5 on step 0 and loses to the 7 on step 1.
const Scenario kTilePlays[] = {
    {"baobao", "smallest to biggest up the stairs", Stairs(), kPraise},
    {"baobao", "the 6 in place of the 7", Then(Stairs(1), {Put(6, 1)}), kTryAgain},
    {"baobao", "the spare 6 over the 5 wins", Then(Stairs(), {Put(6, 0)}), kTryAgain},
    {"baobao", "the spare 6 over the 7 loses", Then(Stairs(), {Put(6, 1)}), kPraise},
    {"baobao", "the top step empty", Stairs(7), kTryAgain},
    {"baobao",
     "16 and 19 swapped",
     {Put(5, 0), Put(7, 1), Put(8, 2), Put(9, 3), Put(19, 4), Put(16, 5), Put(25, 6), Put(28, 7)},
     kTryAgain},
};

// game2: swatch c, then the balloons listed.
std::string Colour(int colour, std::initializer_list<int> balloons) {
    // One click on the swatch is enough, because the colour stays chosen for the balloons that
    // follow. Colour(2, {1, 3}) clicks btnC2, btnA1 and btnA3.
    std::string script = "click screen/btnC" + std::to_string(colour) + "\n";
    for (const int b : balloons) {
        script += "click screen/btnA" + std::to_string(b) + "\n";
    }
    return script;
}

// game1 works without the gate, and there a second tap removes the mark. game2 wants red on the
// first balloon and no paint on the others; the last colour on a balloon counts, so blue followed
// by red is right. Red is chosen from the start, which is why a lone click on btnA0 wins. In games
// 3 to 5 the gate must come first, and one extra mark spoils the answer.
const ScriptScenario kPlays[] = {
    {"game1", "the biggest, the last card, marked", {}, "click screen/btn3\n", kPraise},
    {"game1",
     "the last card tapped twice",
     {},
     Clicks("btn", 3, 3) + Clicks("btn", 3, 3),
     kTryAgain},
    {"game1",
     "the last and the first marked",
     {},
     Clicks("btn", 0, 0) + Clicks("btn", 3, 3),
     kTryAgain},
    {"game1", "nothing marked", {}, "", kTryAgain},
    {"game2",
     "only the first balloon tapped: red from the start",
     {},
     "click screen/btnA0\n",
     kPraise},
    {"game2",
     "red on the first and yellow on another",
     {},
     "click screen/btnA0\n" + Colour(1, {2}),
     kTryAgain},
    {"game2", "the first balloon blue", {}, Colour(2, {0}), kTryAgain},
    {"game2", "blue, then red again on the first", {}, Colour(2, {0}) + Colour(0, {0}), kPraise},
    {"game2", "every balloon red", {}, Colour(0, {0, 1, 2, 3}), kTryAgain},
    {"game3", "19 marked", {}, kGate + "click screen/btn0\n", kPraise},
    {"game3", "19 tapped before the gate", {}, "click screen/btn0\n", kTryAgain},
    {"game3", "21 marked", {}, kGate + "click screen/btn1\n", kTryAgain},
    {"game3", "19 and 12 marked", {}, kGate + Clicks("btn", 0, 0) + Clicks("btn", 2, 2), kTryAgain},
    {"game4", "28 marked", {}, kGate + "click screen/btn0\n", kPraise},
    {"game4", "26 marked", {}, kGate + "click screen/btn2\n", kTryAgain},
    {"game4", "nothing marked", {}, "", kTryAgain},
    {"game5", "25 marked", {}, kGate + "click screen/btn1\n", kPraise},
    {"game5", "25 tapped before the gate", {}, "click screen/btn1\n", kTryAgain},
    {"game5", "25 and 27 marked", {}, kGate + Clicks("btn", 1, 2), kTryAgain},
};

class Lesson27 : public OnTree<> {};

class Lesson27Tiles : public Lesson27, public ::testing::WithParamInterface<Scenario> {};
TEST_P(Lesson27Tiles, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson27Tiles, ::testing::ValuesIn(kTilePlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson27Script : public Lesson27, public ::testing::WithParamInterface<ScriptScenario> {};
TEST_P(Lesson27Script, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson27Script, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

TEST_F(Lesson27, Tanmi1TogglesEachAnswer) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc0 = play.Clip("mc0");
    const rt::ClipPtr mc1 = play.Clip("mc1");
    play.Run("click screen/btn0");
    EXPECT_EQ(mc0->currentFrame(), 2);
    EXPECT_EQ(mc1->currentFrame(), 1);
    play.Run("click screen/btn0");
    EXPECT_EQ(mc0->currentFrame(), 1) << "a second click hides it again";
    const auto lines = play.Run("click screen/btn1\ntick 3");
    EXPECT_EQ(mc1->currentFrame(), 2);
    // A line that begins with "sound: " gives position 0; any other line passes.
    for (const auto& line : lines) {
        EXPECT_NE(line.rfind("sound: ", 0), 0u) << "a reveal is silent: " << line;
    }
    // Shows answer 0 again while answer 1 is still shown, so Restart has both to hide.
    play.Run("click screen/btn0");
    play.Restart();
    EXPECT_EQ(mc0->currentFrame(), 1);
    EXPECT_EQ(mc1->currentFrame(), 1);
}

TEST_F(Lesson27, Game2RestartWhitensEveryBalloonAndRedIsCurrentAgain) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game2"));
    // An unpainted balloon carries a white tint, so the restart is checked against that exact
    // transform.
    const rt::ColorTransform white = rt::ColorTransform::tint(0xFFFFFF);
    // Chooses blue, a colour other than the first, so that the return to red after Restart can be
    // seen.
    play.Run(Colour(2, {1, 3}));
    EXPECT_EQ(play.Clip("btnA1")->colorTransform(), rt::ColorTransform::tint(0x0000FF));
    // Frame 2 marks the chosen swatch and frame 1 the others.
    EXPECT_EQ(play.Clip("btnC2")->currentFrame(), 2);
    EXPECT_EQ(play.Clip("btnC0")->currentFrame(), 1);
    play.Restart();
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(play.Clip("btnA" + std::to_string(b))->colorTransform(), white) << b;
    }
    EXPECT_EQ(play.Clip("btnC0")->currentFrame(), 2);
    EXPECT_EQ(play.Clip("btnC2")->currentFrame(), 1);
    // No swatch is clicked first: the red must come from the choice that Restart put back.
    play.Run("click screen/btnA0");
    EXPECT_EQ(play.Clip("btnA0")->colorTransform(), rt::ColorTransform::tint(0xFF0000));
    // Compares names and not enum values, so a failure prints readable text.
    EXPECT_EQ(Name(play.Check()), std::string(Name(kPraise)));
}

TEST_F(Lesson27, Tanmi2PanelKeepsItsCopyLimits) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    // Checks that the screen was built as this lesson's own tanmi2 class, not merely that
    // something opened.
    EXPECT_NE(dynamic_cast<lessons::lesson27::tanmi2*>(play.Screen().get()), nullptr);
    play.Run("click screen/btnMenu");
    const rt::ClipPtr star = play.Clip("panelHost/btn0");
    const rt::ClipPtr tree = play.Clip("panelHost/btn3");
    ASSERT_TRUE(star && tree);
    // Both positions are read once, with the panel open and both items still in it, and used for
    // the drags below.
    const std::string starAt = At(play.Centre(star));
    const std::string treeAt = At(play.Centre(tree));
    play.Run("press " + starAt + "\nmove 300 300\nrelease 300 300");
    EXPECT_FALSE(star->visible()) << "one star only";
    ASSERT_EQ(play.Clip("host")->numChildren(), 1u);
    const rt::ClipPtr copy = play.Clip("host")->children().front();
    EXPECT_DOUBLE_EQ(copy->scaleX(), 2) << "unlabelled copies take the second scale";
    // Two clicks make 90 degrees, so each one turns the copy by 45.
    play.Run("click screen/btnRotate\nclick screen/btnRotate");
    EXPECT_DOUBLE_EQ(copy->rotation(), 90);
    // Drops the trees at x 200, 280 and 360. The item must still be visible before each of the
    // three drags and gone after the last.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(tree->visible()) << "copy " << k;
        play.Run("press " + treeAt + "\nmove " + std::to_string(200 + 80 * k) + " 450\nrelease " +
                 std::to_string(200 + 80 * k) + " 450");
    }
    EXPECT_FALSE(tree->visible()) << "three trees, then hidden";
    // One star and three trees.
    EXPECT_EQ(play.Clip("host")->numChildren(), 4u);
    play.Restart();
    EXPECT_EQ(play.Clip("host")->numChildren(), 0u);
    EXPECT_TRUE(star->visible());
    EXPECT_TRUE(tree->visible());
}

}  // namespace
}  // namespace lessontest
