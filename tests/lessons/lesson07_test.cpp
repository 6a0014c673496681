// Lesson 7 played on the placeholder tree: wholes split into parts with their indicator clips,
// missing parts, sum cards on their wholes, wholes stamped from a palette, free stamping, the
// free counters of tanmi1 and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "PieceMoves.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Drives lesson 7's screens through LessonPlay and compares what they show with what the lesson
// expects. A row of kPlays gives a screen, a title, the steps, extra commands and the verdict due,
// and Play runs it as one test case. What a row cannot express, such as indicator frames, trace
// lines, free stamping and copy limits, has a test of its own that opens one screen, drags or
// clicks, and reads the clips back.
constexpr int kLesson = 7;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// n copies of the item showing `label`, each to its own free point.
std::vector<Step> Copies(int label, int n) {
    // The points form a grid of 14 columns 60 apart, with rows 80 apart: copy 0 goes to (80, 200),
    // copy 13 to (860, 200), and copy 14 would wrap to (80, 280).
    std::vector<Step> steps;
    for (int i = 0; i < n; ++i) {
        steps.push_back(Off(label, 80 + 60 * (i % 14), 200 + 80 * (i / 14)));
    }
    return steps;
}

// `numbers` with the entry at `area` left empty.
std::vector<int> Without(std::vector<int> numbers, std::size_t area) {
    // The list comes by value, so the caller's table stays whole. -1 stands for an area with no
    // tile. `area` must be a valid index, as nothing checks it; Without(kGame5, 23) drops the
    // third 12.
    numbers[area] = -1;
    return numbers;
}

// Each number from 9 to 17 occurs three times, so the row that later puts a 13 over the 12 on area
// 0 needs a fourth copy of 13.
const std::vector<int> kGame5 = {12, 15, 9,  17, 11, 14, 10, 16, 13, 14, 10, 16, 9, 13,
                                 17, 12, 11, 15, 11, 17, 13, 15, 10, 12, 16, 9,  14};

// Put picks a tile by the number it shows, Tile by its index, which lets rows swap equal tiles: in
// game2 tile 3 goes on area 0 and tile 2 on area 3, both showing 15. game1 is read in threes,
// whole then parts, so 15, 6, 9 and 10, 3, 7 both pass, while 15, 6, 8 fails because 6 + 8 is 14.
// In game4 -1 leaves a card at home. The Feedback::None rows rest on their Shown and Hidden steps.
const ScriptScenario kPlays[] = {
    {"game1", "three true splits", Numbers({15, 6, 9, 15, 2, 13, 12, 5, 7}), "", kPraise},
    {"game1", "other true splits, with no whole 15", Numbers({10, 3, 7, 14, 9, 5, 13, 2, 11}), "",
     kPraise},
    {"game1", "15 is not 6 and 8", Numbers({15, 6, 8, 15, 2, 13, 12, 5, 7}), "", kTryAgain},
    {"game1", "a whole left empty", Numbers({15, 6, 9, -1, 2, 13, 12, 5, 7}), "", kTryAgain},
    {"game1", "nothing placed", {}, "", kTryAgain},
    {"game2", "a ten and its ones", Numbers({15, 11, 18, 15, 14}), "", kPraise},
    {"game2",
     "the two 15s the other way",
     {Tile(3, 0), Put(11, 1), Put(18, 2), Tile(2, 3), Put(14, 4)},
     "",
     kPraise},
    {"game2", "11 and 14 swapped", Numbers({15, 14, 18, 15, 11}), "", kTryAgain},
    {"game3", "the missing parts", Numbers({8, 6, 10, 5, 6, 9}), "", kPraise},
    {"game3",
     "the two 6s the other way",
     {Put(8, 0), Tile(2, 1), Put(10, 2), Put(5, 3), Tile(1, 4), Put(9, 5)},
     "",
     kPraise},
    {"game3", "5 and 6 swapped", Numbers({8, 5, 10, 6, 6, 9}), "", kTryAgain},
    {"game4", "every card on its whole", {}, Placed("b", "btn", {2, 4, 0, 5, 3, 1}), kPraise},
    {"game4", "9 + 4 and 6 + 5 swapped", {}, Placed("b", "btn", {0, 4, 2, 5, 3, 1}), kTryAgain},
    {"game4", "one card left at home", {}, Placed("b", "btn", {2, 4, 0, 5, 3, -1}), kTryAgain},
    {"game5", "all twenty-seven wholes", Numbers(kGame5), "", kPraise},
    {"game5", "one whole left empty", Numbers(Without(kGame5, 23)), "", kTryAgain},
    {"game5", "a later 13 over the 12", Then(Numbers(kGame5), {Put(13, 0)}), "", kTryAgain},
    {"game5", "a number hides after its fourth copy",
     Then(Copies(18, 3), {Shown(18), Off(18, 900, 540), Hidden(18), Shown(17)}), "",
     Feedback::None},
    {"game6", "the missing parts", Numbers({6, 14, 1, 10, 3, 7}), "", kPraise},
    {"game6", "1 and 3 swapped", Numbers({6, 14, 3, 10, 1, 7}), "", kTryAgain},
    {"baobao", "a number hides after its fourteenth copy",
     Then(Copies(7, 13), {Shown(7), Off(7, 500, 520), Hidden(7), Shown(8)}), "", Feedback::None},
};

class Lesson07 : public OnTree<> {};

// The parameter is mixed in here and not in Lesson07, so the TEST_F cases below share the tree
// fixture without carrying a parameter.
class Lesson07Plays : public Lesson07, public ::testing::WithParamInterface<ScriptScenario> {};

TEST_P(Lesson07Plays, Plays) {
    Play(kLesson, GetParam());
}

// GoogleTest needs a different name for each case, so no two rows may give the same TestName.
INSTANTIATE_TEST_SUITE_P(Screens, Lesson07Plays, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

TEST_F(Lesson07, Game1IndicatorsFollowTheLastTileOnTheirPart) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game1"));
    // Looks the clip up by name on each call, so a reading after Restart comes from the clip then
    // on the screen. Frame 1 means no number yet.
    const auto cir = [&](int i) { return play.Clip("cir" + std::to_string(i))->currentFrame(); };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cir(i), 1);
    }
    play.Do({Put(6, 1)});
    EXPECT_EQ(cir(0), 7) << "6 on area 1: frame 6 + 1";
    play.Do({Put(9, 1)});
    EXPECT_EQ(cir(0), 10) << "the last tile snapped onto the area";
    // Two drops in one go: the 2 must leave cir0 alone, while 15 on area 7 takes cir2 to frame 16.
    play.Do({Put(2, 2), Put(15, 7)});
    EXPECT_EQ(cir(0), 10) << "area 2 is not watched";
    EXPECT_EQ(cir(2), 16);
    play.Do({Off(3, 900, 450)});
    EXPECT_EQ(cir(0), 10) << "a tile dropped off every area changes nothing";
    EXPECT_EQ(cir(1), 1);

    play.Restart();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cir(i), 1) << "restart resets the indicators";
    }
}

TEST_F(Lesson07, Game1WrongTripleTracesAndStops) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game1"));
    play.Do(Numbers({15, 6, 8, 15, 2, 13, 12, 5, 7}));
    // Counting from the old size leaves out whatever the drags wrote. Only the first triple is
    // false; 15 = 2 + 13 and 12 = 5 + 7 hold.
    const auto before = play.Since().size();
    EXPECT_EQ(play.Check(), Feedback::TryAgain);
    int traces = 0;
    for (auto i = before; i < play.Since().size(); ++i) {
        traces += play.Since()[i] == "trace: 1a" ? 1 : 0;
    }
    EXPECT_EQ(traces, 1) << Join(play.Since());
}

TEST_F(Lesson07, BaobaoStampsFreelyAndItsCheckButtonDoesNothing) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("baobao"));
    play.Do({Off(3, 300, 300), Off(12, 400, 300)});
    EXPECT_EQ(play.Clip("host")->numChildren(), 2u);
    // The ticks give a late reaction time to appear before the lines are searched.
    const auto lines = play.Run("click screen/btnCheck\ntick 5");
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("Swfs/"), std::string::npos) << "no verdict: " << line;
    }
    play.Restart();
    EXPECT_EQ(play.Clip("host")->numChildren(), 0u);
}

TEST_F(Lesson07, Tanmi1CountersGoAnywhereAndComeHome) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    EXPECT_FALSE(play.Clip("btnRotate")) << "nothing turns the counters";
    const Snapshot start = play.State();
    // btn17 must land with its own x and y exactly on the release point. The snapshot covers both
    // counters, since each has to be back where it was after Restart.
    play.Run(DragPoint(play.Centre(play.Clip("btn0")), 200, 300) +
             DragPoint(play.Centre(play.Clip("btn17")), 700, 300));
    EXPECT_DOUBLE_EQ(play.Clip("btn17")->x(), 700);
    EXPECT_DOUBLE_EQ(play.Clip("btn17")->y(), 300);
    play.Restart();
    EXPECT_EQ(play.State(), start) << Describe(play.State());
}

TEST_F(Lesson07, Tanmi2ItemsHideAtTheirLimits) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    play.Run("click screen/btnMenu");
    const auto item = [&](int i) { return play.Clip("panelHost/btn" + std::to_string(i)); };
    // Visible before each copy and hidden after the last pins a limit from both sides: item 6 must
    // survive two copies and go with the third.
    const struct {
        int item;
        int limit;
    } rows[] = {{6, 3}, {20, 20}, {23, 20}, {24, 5}, {25, 5}};
    // Counts finished items, not copies, so each item gets its own row of drop points: y is 200
    // for item 6, 270 for item 20, up to 480 for item 25.
    int made = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        for (int c = 0; c < row.limit; ++c) {
            EXPECT_TRUE(item(row.item)->visible()) << "before copy " << c + 1;
            play.Run(
                DragPoint(play.Centre(item(row.item)), 80 + 30 * (c % 20), 200 + 70 * (made % 6)));
        }
        ++made;
        EXPECT_FALSE(item(row.item)->visible());
    }
    // Three is the whole share of item 6; the other 50 copies must have another scale.
    int big = 0;
    for (const auto& copy : play.Clip("host")->children()) {
        big += copy->scaleX() == 2 ? 1 : 0;
    }
    EXPECT_EQ(big, 3) << "only the number's copies at scale 2";
    // Item 20 had run out, so seeing it again shows that Restart brings back used-up items as well
    // as clearing the copies.
    play.Restart();
    EXPECT_EQ(play.Clip("host")->numChildren(), 0u);
    EXPECT_TRUE(item(20)->visible());
}

}  // namespace
}  // namespace lessontest
