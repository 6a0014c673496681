// Lesson 14 played on the placeholder tree: the games and baobao by a table of plays, the
// reveals of tanmi1 and the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"

namespace lessontest {
namespace {

// Plays the screens of lesson 14 with scripted input. The rows of kPlays fill the boxes of a game
// or of baobao and name the feedback that must follow, with Feedback::None for the row that only
// looks at copy limits. The fixture tests step through tanmi1 and qingjing tick by tick and
// compare frame numbers. Those numbers add up over a whole test, so a click or tick inserted early
// changes the values expected later.
constexpr int kLesson = 14;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// baobao: the pairs (12, 5), (14, 3), (9, 2), (8, 4), each as a + b, then a - b.
const std::vector<int> kBaobao = {12, 5, 17, 12, 5, 7, 14, 3, 17, 14, 3, 11,
                                  9,  2, 11, 9,  2, 7, 8,  4, 12, 8,  4, 4};

// In game3 and game4 the larger number in a shared box decides, whatever the order: 13 beats 12
// from above and below, and 11 under 13 does no harm. In baobao a 2 dropped later spoils the box
// holding 4. The position in kBaobao is the box, so leaving out 22 drops the second 4 of 8 - 4 =
// 4. The limit row expects 2 to hide after three copies and 12 after four, one more than the full
// answer uses of each.
const Scenario kPlays[] = {
    {"game1",
     "the two sums",
     {Put(5, 0), Put(12, 1), Put(17, 2), Put(6, 3), Put(8, 4), Put(14, 5)},
     kPraise},
    {"game1",
     "the addends of the first sum swapped",
     {Put(12, 0), Put(5, 1), Put(17, 2), Put(6, 3), Put(8, 4), Put(14, 5)},
     kTryAgain},
    {"game1",
     "the last box empty",
     {Put(5, 0), Put(12, 1), Put(17, 2), Put(6, 3), Put(8, 4)},
     kTryAgain},
    {"game2",
     "the two take-aways",
     {Put(16, 0), Put(9, 1), Put(7, 2), Put(12, 3), Put(8, 4), Put(4, 5)},
     kPraise},
    {"game2",
     "the differences swapped",
     {Put(16, 0), Put(9, 1), Put(4, 2), Put(12, 3), Put(8, 4), Put(7, 5)},
     kTryAgain},
    {"game3", "the sum with 13 left at home", {Put(5, 0), Put(7, 1), Put(12, 2)}, kPraise},
    {"game3",
     "13 over the sum wins over 12",
     {Put(5, 0), Put(7, 1), Put(12, 2), Put(13, 2)},
     kTryAgain},
    {"game3",
     "13 under the sum wins over 12",
     {Put(5, 0), Put(7, 1), Put(13, 2), Put(12, 2)},
     kTryAgain},
    {"game3",
     "13 put aside off the sentence",
     {Put(5, 0), Put(7, 1), Put(12, 2), Off(13, 300, 480)},
     kPraise},
    {"game4", "the take-away with 11 left at home", {Put(13, 0), Put(3, 1), Put(10, 2)}, kPraise},
    {"game4",
     "11 over the difference wins over 10",
     {Put(13, 0), Put(3, 1), Put(10, 2), Put(11, 2)},
     kTryAgain},
    {"game4",
     "11 under the minuend loses to 13",
     {Put(11, 0), Put(13, 0), Put(3, 1), Put(10, 2)},
     kPraise},
    {"game5",
     "the first 9 taken away, the second left",
     {Put(12, 0), Put(5, 1), Put(7, 2), Put(18, 3), Tile(3, 4), Tile(4, 5)},
     kPraise},
    {"game5",
     "the second 9 taken away, the first left",
     {Put(12, 0), Put(5, 1), Put(7, 2), Put(18, 3), Tile(4, 4), Tile(3, 5)},
     kPraise},
    {"game5",
     "8 in place of 7",
     {Put(12, 0), Put(5, 1), Put(8, 2), Put(18, 3), Put(9, 4), Put(9, 5)},
     kTryAgain},
    {"game5",
     "one 9 missing",
     {Put(12, 0), Put(5, 1), Put(7, 2), Put(18, 3), Put(9, 4)},
     kTryAgain},
    {"baobao", "all four pairs", Answer(kBaobao), kPraise},
    {"baobao", "one box of the last pair empty", Answer(kBaobao, 22), kTryAgain},
    {"baobao", "a later 2 over the last box", Then(Answer(kBaobao), {Put(2, 23)}), kTryAgain},
    {"baobao",
     "copies up to the limits",
     {Put(2, 16), Put(2, 13), Shown(2), Off(2, 500, 600), Hidden(2), Put(12, 0), Put(12, 3),
      Put(12, 20), Shown(12), Off(12, 500, 600), Hidden(12), Shown(11)},
     Feedback::None},
};

class Lesson14 : public OnTree<::testing::TestWithParam<Scenario>> {};

TEST_P(Lesson14, Plays) {
    Play(kLesson, GetParam());
}

// The row's text becomes part of the test name, which gtest requires to be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(Screens, Lesson14, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson14Screen : public Lesson14 {};

TEST_F(Lesson14Screen, Tanmi1RevealsAddUpAndRestartEndsInSilence) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const std::string sounds = "sound: " + play.Folder() + "Sounds/";
    // Looks the clip up by its name on each call; mc0 to mc2 belong to btn0 to btn2.
    const auto mc = [&](int i) { return play.Clip("mc" + std::to_string(i)); };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mc(i)->currentFrame(), 1) << "mc" << i << " rests until its button";
    }

    // The instruction, cut by the first reveal; the instruction button keeps its frame.
    play.Run("click screen/btnIntro");
    auto lines = play.Run("click screen/btn0");
    EXPECT_TRUE(Has(lines, "sound-stop: " + play.Folder() + "Sounds/TanMi1_Intro.mp3"));
    EXPECT_TRUE(Has(lines, sounds + "TanMi1_Sd1.mp3"));
    EXPECT_EQ(play.Clip("btnIntro")->currentFrame(), 2);
    EXPECT_EQ(mc(0)->currentFrame(), 2);

    play.Run("tick 5");
    lines = play.Run("click screen/btn1");
    EXPECT_TRUE(Has(lines, "sound-stop: " + play.Folder() + "Sounds/TanMi1_Sd1.mp3"));
    EXPECT_TRUE(Has(lines, sounds + "TanMi1_Sd2.mp3"));
    EXPECT_EQ(mc(1)->currentFrame(), 2);
    // mc0 stood on frame 2 after its click, so five ticks and this one give 2 + 5 + 1 = 8. The
    // click on btn1 in between must neither stop it nor move it.
    play.Run("tick");
    EXPECT_EQ(mc(0)->currentFrame(), 8) << "mc0 goes on";
    EXPECT_EQ(mc(2)->currentFrame(), 1);

    // By now mc0 is on frame 8 and mc1 on frame 3, so sixty ticks can reach frames 68 and 63 at
    // most. Longer clips would need more ticks here.
    play.Run("tick 60");
    EXPECT_EQ(mc(0)->currentFrame(), mc(0)->totalFrames()) << "stops at its end";
    EXPECT_EQ(mc(1)->currentFrame(), mc(1)->totalFrames());
    // Both clicks belong to one run, so the lines still hold the start of Sd3 from btn2 although
    // btn0 is pressed right after it.
    lines = play.Run("click screen/btn2\nclick screen/btn0");
    EXPECT_TRUE(Has(lines, sounds + "TanMi1_Sd3.mp3"));
    EXPECT_EQ(mc(0)->currentFrame(), 2) << "a second press replays";
    EXPECT_EQ(mc(1)->currentFrame(), mc(1)->totalFrames()) << "the others keep their state";

    lines = play.Restart();
    // The click sound has to start and be cut within the same restart, hence both lines.
    EXPECT_TRUE(Has(lines, "sound: " + play.Folder() + "../Shared/Sounds/Sd_DJ.mp3"));
    EXPECT_TRUE(Has(lines, "sound-stop: " + play.Folder() + "../Shared/Sounds/Sd_DJ.mp3"));
    EXPECT_TRUE(play.Player().sound().active().empty()) << "nothing sounds after a restart";
    // Shows that the clips rest on frame 1 and were not merely sent back to it while running.
    play.Run("tick 3");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mc(i)->currentFrame(), 1) << "mc" << i;
    }
}

TEST_F(Lesson14Screen, QingjingScenePlaysByItselfAndRestartsFromItsStart) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("qingjing"));
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    // Nothing is clicked first: opening the screen must be enough to start the scene.
    play.Run("tick 10");
    const int running = mc->currentFrame();
    // Only a lower bound is checked here. The exact count starts from the restart, where frame 1
    // and two ticks give 3.
    EXPECT_GT(running, 5);
    play.Restart();
    EXPECT_EQ(mc->currentFrame(), 1);
    play.Run("tick 2");
    EXPECT_EQ(mc->currentFrame(), 3) << "it plays on from frame 1";
    // From frame 3 this reaches frame 203 at most, so it is enough only for a scene no longer than
    // that.
    play.Run("tick 200");
    EXPECT_EQ(mc->currentFrame(), mc->totalFrames()) << "and stops at its end";
}

}  // namespace
}  // namespace lessontest
