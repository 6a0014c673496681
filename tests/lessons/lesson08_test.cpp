// Lesson 8 played on the placeholder tree: the sums of 9 by a table of plays, the make-ten
// reveal of tanmi1 and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"

namespace lessontest {
namespace {

// Plays lesson 8's screens through LessonPlay. The answer lists hold one number per area; Answer
// turns a list into steps, Then joins step lists, and kPlays pairs the result with the verdict
// due, each row running as one case through Play. The two tanmi screens give no verdict here, so
// separate tests click through them and read frames, scales, rotations and visibility from the
// clips. A last test compares the library classes of some items and areas.
constexpr int kLesson = 8;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Threes of addend, addend and sum, with the index as the area: 9 + 5 = 14 fills areas 0 to 2. The
// lists must stay above kPlays, which reads them while it is being initialised.
const std::vector<int> kBaobao = {9, 5, 14, 9, 3, 12, 9, 7, 16, 9, 4, 13};
// The sums 9 + 4, 9 + 7 and 9 + 6, each twice. They need six 9s, exactly the item's limit, so a
// full answer hides it.
const std::vector<int> kGame1 = {9, 4, 13, 9, 7, 16, 9, 6, 15, 9, 7, 16, 9, 4, 13, 9, 6, 15};
// Sixes: a sum, the split of its second addend, and the ten. In 9, 4, 13, 1, 3, 10 the 4 splits
// into 1 and 3, and 9 + 1 makes the 10. The 1 is needed on areas 3, 4, 9 and 15, which uses up its
// four copies.
const std::vector<int> kGame2 = {9, 2, 11, 1, 1, 10, 9, 4, 13, 1, 3, 10, 9, 5, 14, 1, 4, 10};
const std::vector<int> kGame3 = {9, 5, 14, 9, 2, 11, 9, 6, 15, 9, 2, 11, 9, 6, 15, 9, 5, 14};
const std::vector<int> kGame4 = {9, 2, 11, 1, 1, 10};

// The second argument of Answer is an area to leave empty: Answer(kGame1, 7) omits the 6 of the
// third sum. Steps run in order and the last tile on an area counts, so a 5 put over the 13 fails,
// while the 13 put over an earlier 5 passes. Swapped rows keep the right set of numbers but break
// the sums, as in 9 + 5 = 12. Hidden and Shown steps check that one item runs out and its
// neighbour does not.
const Scenario kPlays[] = {
    {"baobao", "the four sums", Answer(kBaobao), kPraise},
    // Tiles 8 to 11 show 9: the last one first.
    {"baobao",
     "the tiles 9 in the other order",
     {Tile(11, 0), Put(5, 1), Put(14, 2), Tile(10, 3), Put(3, 4), Put(12, 5), Tile(9, 6), Put(7, 7),
      Put(16, 8), Tile(8, 9), Put(4, 10), Put(13, 11)},
     kPraise},
    {"baobao",
     "12 and 14 swapped",
     {Put(9, 0), Put(5, 1), Put(12, 2), Put(9, 3), Put(3, 4), Put(14, 5), Put(9, 6), Put(7, 7),
      Put(16, 8), Put(9, 9), Put(4, 10), Put(13, 11)},
     kTryAgain},
    {"baobao", "the last sum left empty", Answer(kBaobao, 11), kTryAgain},
    {"game1", "the six sums, the 9 used up", Then(Answer(kGame1), {Hidden(9), Shown(4)}), kPraise},
    {"game1", "one box empty", Answer(kGame1, 7), kTryAgain},
    {"game1", "a later 5 over the 13", Then(Answer(kGame1), {Put(5, 2)}), kTryAgain},
    {"game1", "a 5 first, the 13 made later over it", Then({Put(5, 2)}, Answer(kGame1)), kPraise},
    {"game1",
     "the sixth copy of 9 hides it",
     {Put(9, 0), Put(9, 3), Put(9, 6), Put(9, 9), Put(9, 12), Shown(9), Put(9, 15), Hidden(9)},
     Feedback::None},
    {"game2", "the three splits, the 1 used up", Then(Answer(kGame2), {Hidden(1), Shown(9)}),
     kPraise},
    {"game2",
     "the 1 and the rest swapped",
     {Put(9, 0), Put(4, 1), Put(13, 2), Put(3, 3), Put(1, 4), Put(10, 5)},
     kTryAgain},
    {"game2",
     "the fourth copy of 1 hides it",
     {Put(1, 3), Put(1, 4), Put(1, 9), Shown(1), Put(1, 15), Hidden(1), Shown(2)},
     Feedback::None},
    {"game2", "the last ten missing", Answer(kGame2, 17), kTryAgain},
    {"game3", "the six sums, the 9 used up", Then(Answer(kGame3), {Hidden(9)}), kPraise},
    {"game3", "a box empty", Answer(kGame3, 4), kTryAgain},
    {"game3", "a later 12 over the 11", Then(Answer(kGame3), {Put(12, 5)}), kTryAgain},
    {"game4", "the sum and its split", Answer(kGame4), kPraise},
    // Tiles 0 and 1 show 1.
    {"game4",
     "the tiles 1 the other way round",
     {Put(9, 0), Put(2, 1), Put(11, 2), Tile(1, 3), Tile(0, 4), Put(10, 5)},
     kPraise},
    {"game4",
     "10 and 11 swapped",
     {Put(9, 0), Put(2, 1), Put(10, 2), Put(1, 3), Put(1, 4), Put(11, 5)},
     kTryAgain},
    {"game4", "the ten left empty", Answer(kGame4, 5), kTryAgain},
};

// Each Scenario row becomes one case, on the tree that OnTree provides.
class Lesson08 : public OnTree<::testing::TestWithParam<Scenario>> {};

TEST_P(Lesson08, Plays) {
    Play(kLesson, GetParam());
}

// Row titles feed the case names, so a new row needs a title that keeps its name unique.
INSTANTIATE_TEST_SUITE_P(Screens, Lesson08, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// Carries the tree fixture over to the TEST_F cases. These run without a parameter, so GetParam
// must not be called in them.
class Lesson08Screen : public Lesson08 {};

TEST_F(Lesson08Screen, Tanmi1ShowsTheTenAndRestartHidesIt) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    // The steps share one screen and their order matters: each starts on the frame the last one
    // left, so the final press shows that btn0 works again after a restart.
    const struct {
        const char* what;
        const char* commands;
        int frame;
    } steps[] = {
        {"it starts on frame 1", "tick 5", 1},
        {"btn0 shows frame 2", "click screen/btn0", 2},
        {"and stays there", "tick 5", 2},
        {"a second press changes nothing", "click screen/btn0\ntick", 2},
        {"restart shows frame 1", "click screen/btnRestart\ntick 3", 1},
        {"btn0 shows it again", "click screen/btn0", 2},
    };
    for (const auto& step : steps) {
        const auto lines = play.Run(step.commands);
        EXPECT_EQ(mc->currentFrame(), step.frame) << step.what;
        // rfind with position 0 matches only at the start of a line, so this says that no line
        // begins with "sound". Steps without btn0, the restart among them, are not held to it.
        if (std::string(step.commands).find("btn0") != std::string::npos) {
            for (const auto& line : lines) {
                EXPECT_NE(line.rfind("sound", 0), 0u) << step.what << ": " << line;
            }
        }
    }
}

TEST_F(Lesson08Screen, Tanmi2CopiesWithinLimitsAndTurnsTheLastOne) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr panel = play.Clip("panelHost");
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(panel && host);
    EXPECT_FALSE(panel->visible());

    play.Run("click screen/btnRotate");  // no copy released yet: nothing to turn
    play.Run("click screen/btnMenu");
    ASSERT_TRUE(panel->visible());

    // Card 9: four copies at scale 3, then it hides.
    for (int copy = 0; copy < 4; ++copy) {
        // Shown comes before each drag, so the card must last through three copies and go only
        // with the fourth.
        play.Do({Shown(9), Off(9, 120 + 130 * copy, 250)});
    }
    play.Do({Hidden(9), Shown(10)});
    // At this point the host holds nothing but the four cards, so the check needs no filter.
    for (const auto& copy : host->children()) {
        EXPECT_EQ(copy->scaleX(), 3);
        EXPECT_EQ(copy->childByName("txt")->text(), "9");
        EXPECT_EQ(copy->rotation(), 0);
    }

    // The ten-frame (item 21): two copies at scale 1.2; each Turn adds 15 degrees to the last.
    const rt::ClipPtr frame = play.Clip("panelHost/btn21");
    for (int copy = 0; copy < 2; ++copy) {
        ASSERT_TRUE(frame->visible());
        // The drag is spelled out because this item is found by clip name, not by a number it
        // shows.
        const rt::Point from = play.Centre(frame);
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) + "\nmove " +
                 std::to_string(200 + 250 * copy) + " 500\nrelease " +
                 std::to_string(200 + 250 * copy) + " 500");
    }
    EXPECT_FALSE(frame->visible());
    // Four cards and two ten-frames.
    ASSERT_EQ(host->numChildren(), 6u);
    // Two presses give 2 x 15 = 30 degrees on one copy. The scale of 1.2 proves that it is a
    // ten-frame and not a card.
    play.Run("click screen/btnRotate\nclick screen/btnRotate");
    int turned = 0;
    for (const auto& copy : host->children()) {
        if (copy->rotation() != 0) {
            ++turned;
            EXPECT_DOUBLE_EQ(copy->rotation(), 30);
            EXPECT_DOUBLE_EQ(copy->scaleX(), 1.2);
        }
    }
    EXPECT_EQ(turned, 1);

    // The red dots (item 20) allow twenty, the blue dots (item 22) five.
    const rt::ClipPtr blue = play.Clip("panelHost/btn22");
    // All five land on the same point; copies that cover each other still count towards the limit.
    for (int copy = 0; copy < 5; ++copy) {
        ASSERT_TRUE(blue->visible()) << "copy " << copy;
        const rt::Point from = play.Centre(blue);
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) +
                 "\nmove 600 400\nrelease 600 400");
    }
    EXPECT_FALSE(blue->visible());

    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(play.Clip("menu")->visible());
    EXPECT_TRUE(frame->visible());
    EXPECT_TRUE(blue->visible());
    // The restart closed the panel, so it is opened again before card 9 is looked for.
    play.Run("click screen/btnMenu");
    play.Do(Shown(9));
    play.Run("click screen/btnRotate");  // no current copy after the restart
    EXPECT_EQ(host->numChildren(), 0u);
}

// The library classes the palette items, target areas and copies are made of.
TEST_F(Lesson08Screen, ItemsAreOfTheirLibraryClasses) {
    // area17 is the last of game3's 18 areas.
    CheckClasses(kLesson, {{"game1", "btn0", "C8_L8_G1_btn_Num"},
                           {"game2", "btn0", "C8_L8_G2_btn_Num"},
                           {"game2", "area0", "C8_L8_G2_btn_Num"},
                           {"game3", "btn0", "C8_L8_G3_btn_Num"},
                           {"game3", "area17", "C8_L8_G3_btn_Num"}});
}

}  // namespace
}  // namespace lessontest
