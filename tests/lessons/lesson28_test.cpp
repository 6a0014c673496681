// Lesson 28 played on the placeholder tree: sums of three with number tiles (spares, equal
// tiles, addends in any order), the one card to mark, the two-colour balloons of game6, the
// parts of the tanmi1 clip and the copy limits of the tanmi2 panel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LessonPlay.h"
#include "PieceMoves.h"
#include "ScriptPlay.h"
#include "lessons/lesson28/lesson28.h"

namespace lessontest {
namespace {

constexpr int kLesson = 28;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// baobao and game5 want this click before a card is marked: the baobao play that taps btn7 without
// it ends in TryAgain although its sum is right. The strings here are built before main in the
// order they are defined, so kGate has to stay above those that append to it.
const std::string kGate = "click screen/color0\n";

// Put names a tile by its label and Tile by its index, which is how two equal tiles can be
// swapped: Tile(1, 0), Tile(0, 1) lays game1's 2s the other way round. The second number is the
// area. In the two game2 plays with five moves the spare is dropped last on a filled area, yet the
// 5 counts and the 1 does not, so the last drop alone does not decide.
const Scenario kTilePlays[] = {
    {"game1",
     "3 + 2 + 2 = 7 and 3 + 5 + 2 = 10",
     {Put(2, 0), Put(2, 1), Put(3, 2), Put(5, 3)},
     kPraise},
    {"game1",
     "the two 2s the other way round",
     {Tile(1, 0), Tile(0, 1), Put(3, 2), Put(5, 3)},
     kPraise},
    {"game1", "3 and 5 swapped", {Put(2, 0), Put(2, 1), Put(5, 2), Put(3, 3)}, kTryAgain},
    {"game1",
     "the spare 4 in place of a 2",
     {Put(2, 0), Put(4, 1), Put(3, 2), Put(5, 3)},
     kTryAgain},
    {"game2",
     "2 + 3 + 2 = 7 and 1 + 4 + 6 = 11",
     {Put(2, 0), Put(2, 1), Put(4, 2), Put(6, 3)},
     kPraise},
    {"game2", "4 and 6 swapped", {Put(2, 0), Put(2, 1), Put(6, 2), Put(4, 3)}, kTryAgain},
    {"game2",
     "the spare 5 over the 4 wins",
     {Put(2, 0), Put(2, 1), Put(4, 2), Put(6, 3), Put(5, 2)},
     kTryAgain},
    {"game2",
     "the spare 1 under a 2 loses",
     {Put(2, 0), Put(2, 1), Put(4, 2), Put(6, 3), Put(1, 0)},
     kPraise},
    {"game3", "2 + 1 + 3 = 6", {Put(2, 0), Put(1, 1), Put(3, 2), Put(6, 3)}, kPraise},
    {"game3", "2 + 3 + 1 = 6", {Put(2, 0), Put(3, 1), Put(1, 2), Put(6, 3)}, kPraise},
    {"game3", "1 first", {Put(1, 0), Put(2, 1), Put(3, 2), Put(6, 3)}, kTryAgain},
    {"game3", "3 first", {Put(3, 0), Put(1, 1), Put(2, 2), Put(6, 3)}, kTryAgain},
    {"game3", "no sum", {Put(2, 0), Put(1, 1), Put(3, 2)}, kTryAgain},
    {"game4", "1 + 6 + 1 = 8", {Put(1, 0), Put(6, 1), Put(1, 2), Put(8, 3)}, kPraise},
    {"game4",
     "the two 1s the other way round",
     {Tile(9, 0), Put(6, 1), Tile(0, 2), Put(8, 3)},
     kPraise},
    {"game4", "6 and 8 swapped", {Put(1, 0), Put(8, 1), Put(1, 2), Put(6, 3)}, kTryAgain},
    {"game4", "the spare 11 as the sum", {Put(1, 0), Put(6, 1), Put(1, 2), Put(11, 3)}, kTryAgain},
};

// baobao's tiles btnN0..btnN5 show 1, 5, 6, 10, 11, 12; `tiles[i]` goes onto area i (-1:
// none).
std::string Twelve(const std::vector<int>& tiles) {
    // The lambda is called on the spot and gives the list by tile. Twelve({k6, k1, k5, k12}) turns
    // into {1, 2, 0, -1, -1, 3}: tile 2 goes to area 0, tile 0 to area 1, tile 1 to area 2 and
    // tile 5 to area 3, while tiles 3 and 4 stay where they are.
    return Placed("btnN", "area", [&] {
        // Placed takes, per tile, its area: invert the list.
        std::vector<int> areaOf(6, -1);
        for (std::size_t area = 0; area < tiles.size(); ++area) {
            // A -1 must be skipped, as it would otherwise become a huge index into areaOf. {k10,
            // k1, -1, k12} leaves area 2 empty and gives {1, -1, -1, 0, -1, 3}.
            if (tiles[area] >= 0) {
                areaOf[static_cast<std::size_t>(tiles[area])] = static_cast<int>(area);
            }
        }
        return areaOf;
    }());
}
// Tile indices of baobao by label.
constexpr int k1 = 0, k5 = 1, k6 = 2, k10 = 3, k11 = 4, k12 = 5;

// game5's tiles nbtn0..nbtn3 show 1, 4, 5, 10: the addends a, b, c (labels) then 10.
std::string Ten(int a, int b, int c) {
    // Pass 1, 4 and 5 once each, in the order wanted. Any other label ends up as tile 3, which is
    // given area 3 below whatever was asked. Ten(4, 5, 1) yields {2, 0, 1, 3}.
    auto index = [](int label) { return label == 1 ? 0 : label == 4 ? 1 : label == 5 ? 2 : 3; };
    std::vector<int> areaOf(4, -1);
    areaOf[static_cast<std::size_t>(index(a))] = 0;
    areaOf[static_cast<std::size_t>(index(b))] = 1;
    areaOf[static_cast<std::size_t>(index(c))] = 2;
    areaOf[3] = 3;
    return Placed("nbtn", "area", areaOf);
}
const std::string kCard10 = kGate + "click screen/btn3\n";

// game6: the starred balloons red, the others blue; 2 + 5 + 1 = 8 with nbtn1..nbtn3.
const std::string kBalloons = Paint(0, "btn", {1, 4}) + Paint(1, "btn", {0, 2, 3, 5, 6});
// nbtn0 is the spare 1 and stays out; nbtn1, nbtn2 and nbtn3 (2, 5 and 1) go to areas 0, 1 and 2.
// The play with the spare uses {0, -1, 1, 2} instead, so nbtn0 takes the place of nbtn1.
const std::string kEight = Placed("nbtn", "area", {-1, 0, 1, 2});

// Praise needs both halves, the one right card (btn7 in baobao, btn3 in game5) and the right sum,
// so several plays spoil one half and keep the other. The game5 plays with Praise run through all
// six orders of 1, 4 and 5, as the order of the addends must not matter there.
const ScriptScenario kPlays[] = {
    {"baobao",
     "card 4+5+3 marked and 1 + 5 + 6 = 12",
     {},
     kGate + "click screen/btn7\n" + Twelve({k1, k5, k6, k12}),
     kPraise},
    {"baobao",
     "6 + 1 + 5 = 12",
     {},
     kGate + "click screen/btn7\n" + Twelve({k6, k1, k5, k12}),
     kPraise},
    {"baobao",
     "the right sum but the wrong card",
     {},
     kGate + "click screen/btn3\n" + Twelve({k1, k5, k6, k12}),
     kTryAgain},
    {"baobao",
     "the right sum and a second card",
     {},
     kGate + "click screen/btn7\nclick screen/btn0\n" + Twelve({k1, k5, k6, k12}),
     kTryAgain},
    {"baobao",
     "the card tapped before the gate",
     {},
     "click screen/btn7\n" + Twelve({k1, k5, k6, k12}),
     kTryAgain},
    {"baobao",
     "10 and 1 and an empty third box",
     {},
     kGate + "click screen/btn7\n" + Twelve({k10, k1, -1, k12}),
     kTryAgain},
    {"baobao",
     "12 first",
     {},
     kGate + "click screen/btn7\n" + Twelve({k12, k5, k6, k1}),
     kTryAgain},
    {"baobao",
     "11 as the sum",
     {},
     kGate + "click screen/btn7\n" + Twelve({k1, k5, k6, k11}),
     kTryAgain},
    {"game5", "1 + 4 + 5", {}, kCard10 + Ten(1, 4, 5), kPraise},
    {"game5", "1 + 5 + 4", {}, kCard10 + Ten(1, 5, 4), kPraise},
    {"game5", "4 + 1 + 5", {}, kCard10 + Ten(4, 1, 5), kPraise},
    {"game5", "4 + 5 + 1", {}, kCard10 + Ten(4, 5, 1), kPraise},
    {"game5", "5 + 1 + 4", {}, kCard10 + Ten(5, 1, 4), kPraise},
    {"game5", "5 + 4 + 1", {}, kCard10 + Ten(5, 4, 1), kPraise},
    {"game5",
     "the sum right and two cards marked",
     {},
     kCard10 + "click screen/btn6\n" + Ten(1, 4, 5),
     kTryAgain},
    {"game5", "the sum right and no card", {}, Ten(1, 4, 5), kTryAgain},
    {"game5",
     "the card right and 10 first",
     {},
     kCard10 + Placed("nbtn", "area", {1, 2, 3, 0}),
     kTryAgain},
};

// Colour mode stays on for the whole visit: after Restart btnC0 is lit, as its colour is
// current, where at the start no swatch is.
const std::vector<std::string> kColourModeKept = {"btnC"};

// The same two-halves rule holds for game6: all seven balloons in their colours and the sum filled
// in. In the play with a white balloon the blue list stops at 5, so btn6 is never painted.
const ScriptScenario kPaintPlays[] = {
    {"game6",
     "two red, five blue, 2 + 5 + 1 = 8",
     {},
     kBalloons + kEight,
     kPraise,
     kColourModeKept},
    {"game6",
     "the balloons right and the sum left empty",
     {},
     kBalloons,
     kTryAgain,
     kColourModeKept},
    {"game6",
     "the sum right and a star balloon blue",
     {},
     Paint(0, "btn", {1}) + Paint(1, "btn", {0, 2, 3, 4, 5, 6}) + kEight,
     kTryAgain,
     kColourModeKept},
    {"game6",
     "the sum right and one balloon white",
     {},
     Paint(0, "btn", {1, 4}) + Paint(1, "btn", {0, 2, 3, 5}) + kEight,
     kTryAgain,
     kColourModeKept},
    {"game6",
     "the spare 1 in place of the 2",
     {},
     kBalloons + Placed("nbtn", "area", {0, -1, 1, 2}),
     kTryAgain,
     kColourModeKept},
};

// It carries no parameter, so the TEST_F tests below can use it directly, and each table's fixture
// adds its own parameter type through WithParamInterface.
class Lesson28 : public OnTree<> {};

class Lesson28Tiles : public Lesson28, public ::testing::WithParamInterface<Scenario> {};
TEST_P(Lesson28Tiles, Plays) {
    Play(kLesson, GetParam());
}
// The names from TestName have to differ within a suite, or gtest refuses the duplicates.
INSTANTIATE_TEST_SUITE_P(Screens, Lesson28Tiles, ::testing::ValuesIn(kTilePlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson28Script : public Lesson28, public ::testing::WithParamInterface<ScriptScenario> {};
TEST_P(Lesson28Script, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson28Script, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// Parameter type and test body match Lesson28Script. A separate suite keeps the colour plays
// apart, even though both are instantiated under the prefix Screens.
class Lesson28Paint : public Lesson28, public ::testing::WithParamInterface<ScriptScenario> {};
TEST_P(Lesson28Paint, Plays) {
    Play(kLesson, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Screens, Lesson28Paint, ::testing::ValuesIn(kPaintPlays),
                         [](const auto& p) { return TestName(p.param); });

// A balloon's frame tells its colour: 1 is unpainted, 2 is btnC0's colour and 3 is btnC1's. On a
// swatch, frame 2 means lit.
TEST_F(Lesson28, Game6CellsWaitForTheFirstSwatch) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game6"));
    EXPECT_EQ(play.Clip("btnC0")->currentFrame(), 1) << "no swatch lit at the start";
    EXPECT_EQ(play.Clip("btnC1")->currentFrame(), 1);
    play.Run("click screen/btn0");
    EXPECT_EQ(play.Clip("btn0")->currentFrame(), 1) << "no paint before a swatch";
    play.Run("click screen/btnC1\nclick screen/btn0");
    EXPECT_EQ(play.Clip("btn0")->currentFrame(), 3) << "the chosen swatch's colour";
    play.Restart();
    EXPECT_EQ(play.Clip("btn0")->currentFrame(), 1);
    EXPECT_EQ(play.Clip("btnC0")->currentFrame(), 2) << "colour mode on: btnC0 lit";
    EXPECT_EQ(play.Clip("btnC1")->currentFrame(), 1);
    // No swatch is clicked after Restart, so frame 2 can come only from the colour that Restart
    // itself made current.
    play.Run("click screen/btn2");
    EXPECT_EQ(play.Clip("btn2")->currentFrame(), 2) << "btnC0's colour is current again";
}

// The parts lie one after another in mc: btn0's ends on frame 30, btn1's starts on 31, and btn2's
// runs from 61 to 90.
TEST_F(Lesson28, Tanmi1PlaysEachPartFromItsLabel) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    EXPECT_EQ(mc->currentFrame(), 1);
    play.Run("click screen/btn1");
    EXPECT_EQ(mc->currentFrame(), 31) << "lb_1";
    play.Run("tick 10");
    EXPECT_EQ(mc->currentFrame(), 41) << "and plays on";
    play.Run("click screen/btn2");
    EXPECT_EQ(mc->currentFrame(), 61) << "another part jumps to its label at once";
    // From 61 only 29 frames are left to 90, so 60 ticks would show a clip that ran past the end
    // of its part.
    play.Run("tick 60");
    EXPECT_EQ(mc->currentFrame(), 90) << "the part ends where mc stops";
    play.Run("click screen/btn0\ntick 60");
    EXPECT_EQ(mc->currentFrame(), 30);
    // This leaves mc playing in the middle of a part, so that Restart has something to stop as
    // well as to rewind.
    play.Run("click screen/btn2\ntick 5");
    // The restart button's click sound plays on: the screen's restart does not stop it.
    const auto lines = play.Restart();
    std::string click;
    for (const auto& line : lines) {
        // The prefix "sound: " is seven characters long, hence substr(7). Each later sound
        // replaces the remembered one, and a stop line counts only if it comes after the start.
        if (line.rfind("sound: ", 0) == 0) {
            click = line.substr(7);
        } else if (!click.empty()) {
            EXPECT_NE(line, "sound-stop: " + click) << Join(lines);
        }
    }
    // If no sound had started, click would be empty and the loop would have checked nothing; this
    // line fails in that case.
    EXPECT_NE(click.find("Sd_DJ"), std::string::npos) << Join(lines);
    play.Run("tick 5");
    EXPECT_EQ(mc->currentFrame(), 1) << "back on frame 1, stopped";
}

TEST_F(Lesson28, Tanmi2PanelKeepsItsCopyLimits) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    // The cast shows that the screen was built as the lesson's own class and not as a plain clip.
    EXPECT_NE(dynamic_cast<lessons::lesson28::tanmi2*>(play.Screen().get()), nullptr);
    play.Run("click screen/btnMenu");
    const rt::ClipPtr picture = play.Clip("panelHost/btn8");
    const rt::ClipPtr counter = play.Clip("panelHost/btn9");
    ASSERT_TRUE(picture && counter);
    // Pressing the panel's picture makes a copy in host, which the move and release carry to 300,
    // 300. The picture hides as soon as its single copy is out.
    play.Run("press " + At(play.Centre(picture)) + "\nmove 300 300\nrelease 300 300");
    EXPECT_FALSE(picture->visible()) << "one copy of a picture";
    ASSERT_EQ(play.Clip("host")->numChildren(), 1u);
    EXPECT_DOUBLE_EQ(play.Clip("host")->children().front()->scaleX(), 1.2);
    const std::string counterAt = At(play.Centre(counter));
    for (int k = 0; k < 3; ++k) {
        // The counter has to be visible before each of the three presses, so hiding it after the
        // first or second copy fails here and not at the check after the loop.
        ASSERT_TRUE(counter->visible()) << "copy " << k;
        play.Run("press " + counterAt + "\nmove " + std::to_string(200 + 60 * k) +
                 " 450\nrelease " + std::to_string(200 + 60 * k) + " 450");
    }
    EXPECT_FALSE(counter->visible()) << "three copies of a counter";
    // btn21 has not been copied, so using up btn8 and btn9 must leave it showing.
    EXPECT_TRUE(play.Clip("panelHost/btn21")->visible());
    // Restart has to do both: clear the copies from host and give the used-up items back to the
    // panel.
    play.Restart();
    EXPECT_EQ(play.Clip("host")->numChildren(), 0u);
    EXPECT_TRUE(picture->visible());
    EXPECT_TRUE(counter->visible());
}

}  // namespace
}  // namespace lessontest
