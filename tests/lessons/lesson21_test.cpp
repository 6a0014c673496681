// Lesson 21 played on the placeholder tree: the repeated additions of baobao and the games by
// a table of plays, the butterflies and sums of game1, and the topics of tanmi1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "PieceMoves.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays lesson 21 from tables and by hand. Rows of kPlays and kGame1Plays reach Play as test
// parameters with the feedback they expect; game1 rows add a script of butterfly drags to the
// number steps. The TEST_F tests drive a LessonPlay themselves: they open a screen first, run
// commands on it, then read positions, frames or the verdict.
constexpr int kLesson = 21;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Each entry onto its area, in area order, leaving out area `leaveOut`.
const std::vector<int> kGame2 = {5, 5, 5, 15, 3, 3, 3, 3, 12};
const std::vector<int> kGame3 = {4, 8, 2, 8};
// Areas 0 to 3 hold 3 + 3 + 3 = 9, 4 to 7 hold 4 + 4 + 4 = 12, 8 to 13 hold five 2s and 10, and 14
// to 17 hold 5 + 5 + 5 = 15. This is why the row on the hiding 2 fills areas 8 to 12.
const std::vector<int> kGame4 = {3, 3, 3, 9, 4, 4, 4, 12, 2, 2, 2, 2, 2, 10, 5, 5, 5, 15};
const std::vector<int> kGame5 = {10, 10, 10, 10, 40};
const std::vector<int> kGame6 = {4, 4, 4, 12};

// Put names a tile by its number and Tile by its index, which tells apart tiles with the same
// number, such as the three 8s. When two tiles land on one area the later one counts here: 22 and
// then 24 on area 3 is praised, 16 over an 8 is not.
const Scenario kPlays[] = {
    {"baobao", "three eights and their sum", Answer({8, 8, 8, 24}), kPraise},
    {"baobao",
     "the eights in another order",
     {Tile(2, 0), Tile(0, 1), Tile(1, 2), Put(24, 3)},
     kPraise},
    {"baobao", "the distractor 16 over an 8 wins", Then(Answer({8, 8, 8, 24}), {Put(16, 1)}),
     kTryAgain},
    {"baobao",
     "24 over the distractor 22 wins",
     {Put(8, 0), Put(8, 1), Put(8, 2), Put(22, 3), Put(24, 3)},
     kPraise},
    {"game2", "both sums", Answer(kGame2), kPraise},
    {"game2", "the sum of the first row empty", Answer(kGame2, 3), kTryAgain},
    {"game2", "a later 9 over the 12 decides", Then(Answer(kGame2), {Put(9, 8)}), kTryAgain},
    {"game3", "in each group and altogether", Answer(kGame3), kPraise},
    {"game3", "the groups read the other way", Answer({2, 8, 4, 8}), kTryAgain},
    {"game4", "the four sums", Answer(kGame4), kPraise},
    {"game4", "the fives and the fours swapped",
     Answer({3, 3, 3, 9, 5, 5, 5, 12, 2, 2, 2, 2, 2, 10, 4, 4, 4, 15}), kTryAgain},
    {"game4",
     "the 2 hides after its fifth copy",
     {Put(2, 8), Put(2, 9), Put(2, 10), Put(2, 11), Shown(2), Put(2, 12), Hidden(2), Shown(3)},
     Feedback::None},
    {"game5", "four tens make forty", Answer(kGame5), kPraise},
    {"game5", "twenty in place of forty", Answer({10, 10, 10, 10, 20}), kTryAgain},
    {"game6", "three fours make twelve", Answer(kGame6), kPraise},
    {"game6", "the sum left empty", Answer(kGame6, 3), kTryAgain},
    {"game6",
     "the 4 hides after its third copy",
     {Put(4, 0), Put(4, 1), Shown(4), Put(4, 2), Hidden(4), Shown(12)},
     Feedback::None},
};

class Lesson21 : public OnTree<::testing::TestWithParam<Scenario>> {};

TEST_P(Lesson21, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson21, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// game1: 4 + 4 = 8 and 2 + 2 + 2 + 2 = 8.
const std::vector<Step> kSums = Answer({4, 4, 8, 2, 2, 2, 2, 8});

// Butterfly i into cell cells[i] (-1: left at home).
std::string Butterflies(std::vector<int> cells) {
    return Placed("Btn", "Area", cells);
}
const std::vector<int> kFirstSixteen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
std::vector<int> With(std::vector<int> cells, std::size_t butterfly, int cell) {
    // The list is a copy, so kFirstSixteen stays whole. With(kFirstSixteen, 15, 14) puts
    // butterflies 14 and 15 both in cell 14 and leaves cell 15 empty; the index is not checked and
    // must be below the list's size.
    cells[butterfly] = cell;
    return cells;
}

// The row with 2 + 2 = 4 is a true sum and still must fail, since the first sum has to be 4 + 4 =
// 8.
const ScriptScenario kGame1Plays[] = {
    {"game1", "the yellow cells filled and both sums", kSums, Butterflies(kFirstSixteen), kPraise},
    {"game1", "one butterfly left at home", kSums, Butterflies(With(kFirstSixteen, 15, -1)),
     kTryAgain},
    {"game1", "two butterflies in one cell", kSums, Butterflies(With(kFirstSixteen, 15, 14)),
     kTryAgain},
    {"game1", "a butterfly in a white cell", kSums, Butterflies(With(kFirstSixteen, 15, 16)),
     kTryAgain},
    {"game1", "right grid, wrong first sum", Answer({2, 2, 4, 2, 2, 2, 2, 8}),
     Butterflies(kFirstSixteen), kTryAgain},
    {"game1", "right sums, empty grid", kSums, "", kTryAgain},
};

class Lesson21Game1 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson21Game1, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Butterflies, Lesson21Game1, ::testing::ValuesIn(kGame1Plays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson21Screen : public Lesson21 {};

TEST_F(Lesson21Screen, Game1ButterflyOnTheEdgeOfTwoCellsFillsBoth) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game1"));
    play.Do(kSums);
    // Fourteen butterflies in cells 0 to 13; butterfly 14 on the edge between cells 14 and 15.
    play.Run(Butterflies({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    const rt::ClipPtr left = play.Clip("Area14");
    const rt::ClipPtr right = play.Clip("Area15");
    const rt::ClipPtr butterfly = play.Clip("Btn14");
    // The edge is halfway between the two cells' x positions: with cells at 100 and 140 it would
    // be 120.
    const rt::Point edge = {(left->x() + right->x()) / 2, left->y()};
    const rt::Point from = play.Centre(butterfly);
    // The butterfly is grabbed at its centre, so the offset from its own position to that centre
    // is added to the target; the pointer ends beside the edge and the butterfly's x lands exactly
    // on it.
    play.Run(DragPoint(from, edge.x + from.x - butterfly->x(), edge.y + from.y - butterfly->y()));
    // If the drag missed the edge, the praise below would prove nothing about it.
    ASSERT_EQ(butterfly->x(), edge.x);
    EXPECT_EQ(Name(play.Check()), std::string("praise")) << Join(play.Since());
}

TEST_F(Lesson21Screen, Game1NumberCopyOverACellStaysWhereReleased) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game1"));
    const rt::ClipPtr cell = play.Clip("Area20");
    const rt::Point to = {cell->x() + 10, cell->y() + 10};
    play.Run(DragPoint(play.Centre(play.Clip("btn0")), to.x, to.y));
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_EQ(host->numChildren(), 1u);
    const rt::ClipPtr copy = host->children().front();
    EXPECT_EQ(copy->x(), to.x);
    EXPECT_EQ(copy->y(), to.y);
}

TEST_F(Lesson21Screen, Tanmi1TopicsShowOneTextAndOneFrame) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const rt::ClipPtr mc = play.Clip("mc");
    // Gives one digit for each of mc0 to mc2, 1 when visible, then mc's frame: "010 frame 3" means
    // that only mc1 shows.
    const auto shown = [&] {
        std::string texts;
        for (int k = 0; k < 3; ++k) {
            texts += play.Clip("mc" + std::to_string(k))->visible() ? "1" : "0";
        }
        return texts + " frame " + std::to_string(mc->currentFrame());
    };
    // The steps run in order on one open screen, so each state builds on the one before. Topic k
    // shows text k and frame k + 2; frame 1 goes with no text.
    const struct {
        const char* what;
        const char* commands;
        const char* state;
    } steps[] = {
        {"at the start nothing shows", "tick", "000 frame 1"},
        {"topic 1", "click screen/btnT1", "010 frame 3"},
        {"topic 1 again changes nothing", "click screen/btnT1\ntick 3", "010 frame 3"},
        {"topic 0", "click screen/btnT0", "100 frame 2"},
        {"topic 2", "click screen/btnT2", "001 frame 4"},
        {"the stars do nothing", "click screen/btn3\nclick screen/btn6", "001 frame 4"},
        {"restart hides every text", "click screen/btnRestart\ntick", "000 frame 1"},
    };
    for (const auto& step : steps) {
        const auto lines = play.Run(step.commands);
        EXPECT_EQ(shown(), step.state) << step.what;
        if (std::string(step.commands).find("btnRestart") == std::string::npos) {
            for (const auto& line : lines) {
                // Searching back from position 0 can match only at the start, so a result of 0
                // means the line begins with "sound".
                EXPECT_NE(line.rfind("sound", 0), 0u) << step.what << ": " << line;
            }
        }
    }
}

}  // namespace
}  // namespace lessontest
