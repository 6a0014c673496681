// Lesson 6 played on the placeholder tree: comparisons made true with number tiles, dot cards
// on their numbers (with their alternative keys), the numbers between stamped from a palette,
// the silent replays of tanmi1 and the numbers-and-signs panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPlay.h"
#include "PieceMoves.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays lesson 6, where many screens accept more than one right answer. The table pairs number
// steps with card scripts, and Play checks the feedback for each combination. The tests after it
// count instead: they drag copies up to a limit, or tick animations frame by frame, and read the
// clips between runs. They depend on exact numbers of drags and ticks since the last restart, so
// an extra one changes the later expectations.
constexpr int kLesson = 6;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// Dot card b<i> onto place <places>order[i].
std::string Cards(const std::string& places, const std::vector<int>& order) {
    // {1, 0, 2, 3} sends b0 to place 1 and b1 to place 0. An entry of -1 stands for a card that is
    // not placed.
    return Placed("b", places, order);
}

// Indexed by box, with the number wanted there as the value. Equal numbers come from different
// tiles: the 7s of boxes 0, 3, 4 and 7 can be tiles 5, 4, 3 and 2, and the table shows that such
// tiles are interchangeable.
const std::vector<int> kGame1Numbers = {7, 10, 6, 7, 7, 6, 10, 7};
const std::vector<int> kGame6Numbers = {7, 4, 9, 5, 8, 6};
// Twenty boxes filled from a palette, so a number may recur: 4 stands in boxes 0, 7 and 14.
const std::vector<int> kGame7 = {4, 7, 3, 9, 5, 8, 6, 4, 7, 3, 9, 5, 8, 6, 4, 7, 5, 8, 6, 9};

// Copies of the counter btnA<item> dropped at (x, y) on baobao.
std::string Counters(int item, int copies, int x, int y) {
    std::string script;
    // Any item other than 0 is taken from the second source point, so only 0 and 1 make sense
    // here.
    const rt::Point at = item == 0 ? rt::Point{950, 210} : rt::Point{950, 300};
    for (int i = 0; i < copies; ++i) {
        // Each copy lands 12 further right than the last: three copies from x = 110 fall at 110,
        // 122 and 134.
        script += DragPoint(at, x + 12 * i, y);
    }
    return script;
}

// Rows with the same screen show which pieces can stand in for each other. In game4 the stored key
// {0, 2, 1, 3} puts cards 0 and 1 on places 0 and 2, and {2, 0, 1, 3} merely swaps those two, so
// it is praised; {1, 0, 2, 3} puts a card of one pair on a place of the other and fails.
// Comparisons are strict: 14 passes where 13 does not. The last row expects Feedback::None because
// its Shown and Hidden steps are the test: three 4s go into boxes, and the fourth, dropped
// elsewhere, uses up the number.
const ScriptScenario kPlays[] = {
    {"baobao", "14, 12 and 20", Numbers({14, 12, 20}), "", kPraise},
    {"baobao", "13 is not more than 13", Numbers({13, 12, 20}), "", kTryAgain},
    {"baobao", "15 is not less than 15", Numbers({14, 15, 20}), "", kTryAgain},
    {"baobao", "19 is not 20", Numbers({14, 12, 19}), "", kTryAgain},
    {"baobao", "the second box empty", Numbers({14, -1, 20}), "", kTryAgain},
    {"baobao", "counters laid over the boxes change nothing", Numbers({14, 12, 20}),
     Counters(0, 3, 110, 190) + Counters(1, 2, 110, 295), kPraise},
    {"game1", "cards and numbers", Numbers(kGame1Numbers), Cards("a", {1, 0, 2, 3}), kPraise},
    {"game1", "the two 6-dot cards swapped", Numbers(kGame1Numbers), Cards("a", {1, 0, 3, 2}),
     kPraise},
    {"game1", "the cards of places 0 and 1 swapped", Numbers(kGame1Numbers),
     Cards("a", {0, 1, 2, 3}), kTryAgain},
    {"game1",
     "the tiles alike in each other's places",
     {Tile(5, 0), Tile(7, 1), Tile(1, 2), Tile(4, 3), Tile(3, 4), Tile(0, 5), Tile(6, 6),
      Tile(2, 7)},
     Cards("a", {1, 0, 2, 3}),
     kPraise},
    {"game1", "cards right, a 6 and a 7 swapped", Numbers({7, 10, 7, 6, 7, 6, 10, 7}),
     Cards("a", {1, 0, 2, 3}), kTryAgain},
    {"game2", "every card on its number", {}, Cards("btn", {2, 3, 1, 0}), kPraise},
    {"game2", "the two 4-dot cards swapped", {}, Cards("btn", {3, 2, 1, 0}), kPraise},
    {"game2", "the cards of places 0 and 1 swapped", {}, Cards("btn", {2, 3, 0, 1}), kTryAgain},
    {"game3", "the missing numbers between", Numbers({8, 6, 10, 5, 6, 9}), "", kPraise},
    {"game3",
     "the other 6 first",
     {Put(8, 0), Tile(2, 1), Put(10, 2), Put(5, 3), Tile(1, 4), Put(9, 5)},
     "",
     kPraise},
    {"game3", "8 and 9 swapped", Numbers({9, 6, 10, 5, 6, 8}), "", kTryAgain},
    {"game4", "the stored key", {}, Cards("btn", {0, 2, 1, 3}), kPraise},
    {"game4", "the 5s swapped", {}, Cards("btn", {2, 0, 1, 3}), kPraise},
    {"game4", "the 8s swapped", {}, Cards("btn", {0, 2, 3, 1}), kPraise},
    {"game4", "both pairs swapped", {}, Cards("btn", {2, 0, 3, 1}), kPraise},
    {"game4", "a 5-dot card on an 8", {}, Cards("btn", {1, 0, 2, 3}), kTryAgain},
    {"game5", "one right answer", Numbers({7, 11, 12, 6, 15, 13}), "", kPraise},
    {"game5", "another right answer", Numbers({20, 1, 19, 2, 3, 14}), "", kPraise},
    {"game5", "6 is not more than 6", Numbers({6, 11, 12, 7, 15, 13}), "", kTryAgain},
    {"game5", "an empty box", Numbers({7, 11, 12, 6, 15, -1}), "", kTryAgain},
    {"game5", "the higher tile of a pair counts: 7 over 3",
     Then({Put(3, 0)}, Numbers({7, 11, 12, 6, 15, 13})), "", kPraise},
    {"game5",
     "the higher tile of a pair counts: 20 under 5",
     {Put(7, 0), Put(20, 1), Put(5, 1), Put(12, 2), Put(6, 3), Put(15, 4), Put(13, 5)},
     "",
     kTryAgain},
    {"game6", "the stored key", Numbers(kGame6Numbers), Cards("a", {0, 1, 2, 3, -1, -1}), kPraise},
    {"game6", "the 3s swapped", Numbers(kGame6Numbers), Cards("a", {1, 0, 2, 3, -1, -1}), kPraise},
    {"game6", "the 10s swapped", Numbers(kGame6Numbers), Cards("a", {0, 1, 3, 2, -1, -1}), kPraise},
    {"game6", "both pairs swapped", Numbers(kGame6Numbers), Cards("a", {1, 0, 3, 2, -1, -1}),
     kPraise},
    {"game6", "a distractor on a place beside the right card", Numbers(kGame6Numbers),
     Cards("a", {0, 1, 2, 3, 0, 3}), kPraise},
    {"game6", "a distractor in place of a card", Numbers(kGame6Numbers),
     Cards("a", {-1, 1, 2, 3, 0, -1}), kTryAgain},
    {"game6", "cards right, numbers wrong", Numbers({4, 7, 9, 5, 8, 6}),
     Cards("a", {0, 1, 2, 3, -1, -1}), kTryAgain},
    {"game7", "all twenty", Numbers(kGame7), "", kPraise},
    {"game7", "one box empty",
     Numbers({4, 7, 3, 9, 5, 8, 6, 4, 7, 3, 9, -1, 8, 6, 4, 7, 5, 8, 6, 9}), "", kTryAgain},
    {"game7", "a later 2 over a 3", Then(Numbers(kGame7), {Put(2, 2)}), "", kTryAgain},
    {"game7",
     "a number hides after its fourth copy",
     {Put(4, 0), Put(4, 7), Put(4, 14), Shown(4), Off(4, 960, 560), Hidden(4), Shown(5)},
     "",
     Feedback::None},
};

// Kept free of a parameter so that the TEST_F cases can use it directly; Lesson06Plays adds the
// parameter for the table alone.
class Lesson06 : public OnTree<> {};

class Lesson06Plays : public Lesson06, public ::testing::WithParamInterface<ScriptScenario> {};

TEST_P(Lesson06Plays, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson06Plays, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

TEST_F(Lesson06, BaobaoCountersHideAtTheirLimitsAndComeBack) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("baobao"));
    const rt::ClipPtr dots = play.Clip("btnA0");
    const rt::ClipPtr tens = play.Clip("btnA1");
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(dots && tens && host);
    // Stops one short of the limit first, so the next drag proves that the fifth copy hides the
    // counter and not an earlier one.
    play.Run(Counters(1, 4, 400, 300));
    EXPECT_TRUE(tens->visible());
    play.Run(Counters(1, 1, 400, 400));
    EXPECT_FALSE(tens->visible()) << "the tens hide after their fifth copy";
    // Nineteen copies span x = 330 to 546; the twentieth is dropped separately at 600.
    play.Run(Counters(0, 19, 330, 190));
    EXPECT_TRUE(dots->visible());
    play.Run(Counters(0, 1, 600, 190));
    EXPECT_FALSE(dots->visible()) << "the dots hide after their twentieth copy";
    // 5 tens and 20 dots: hiding a counter leaves the copies already made in place.
    EXPECT_EQ(host->numChildren(), 25u);
    for (const auto& made : host->children()) {
        EXPECT_DOUBLE_EQ(made->scaleX(), 1);
    }
    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_TRUE(dots->visible());
    EXPECT_TRUE(tens->visible());
}

TEST_F(Lesson06, Tanmi1ReplaysAddUpSilentlyAndRestartRestsThem) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const auto mc = [&](int i) { return play.Clip("mc" + std::to_string(i)); };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mc(i)->currentFrame(), 1);
    }
    // A press puts the clip on frame 2 and each tick adds one. mc0 gets 4 ticks and then 1 more, 2
    // + 4 + 1 = 7, while mc1 starts later and gets only the last, 2 + 1 = 3.
    auto lines = play.Run("click screen/btn0\ntick 4\nclick screen/btn1\ntick");
    EXPECT_EQ(mc(0)->currentFrame(), 7) << "mc0 goes on running";
    EXPECT_EQ(mc(1)->currentFrame(), 3);
    EXPECT_EQ(mc(2)->currentFrame(), 1);
    // Long enough for both running clips to reach their last frame, where they must stay and not
    // loop.
    play.Run("tick 40");
    EXPECT_EQ(mc(0)->currentFrame(), mc(0)->totalFrames()) << "stops at its end";
    lines = play.Run("click screen/btn0");
    EXPECT_EQ(mc(0)->currentFrame(), 2) << "a second press replays";
    EXPECT_EQ(mc(1)->currentFrame(), mc(1)->totalFrames());
    for (const auto& line : lines) {
        // rfind with position 0 tests for a prefix, so this rejects "sound:" and "sound-stop:"
        // lines alike.
        EXPECT_NE(line.rfind("sound", 0), 0u) << "no sound: " << line;
    }

    lines = play.Restart();
    EXPECT_FALSE(Has(lines, "sound-stop: " + play.Folder() + "../Shared/Sounds/Sd_DJ.mp3"))
        << "the restart leaves the sound alone: its click plays on";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mc(i)->currentFrame(), 1);
    }
    // Frame 1 right after a restart could still belong to a running clip; the ticks show that it
    // has stopped.
    play.Run("tick 3");
    EXPECT_EQ(mc(0)->currentFrame(), 1) << "and they stay there";
}

TEST_F(Lesson06, Tanmi2NumbersSignsAndTheCounterHaveTheirLimits) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(host);
    play.Run("click screen/btnMenu");
    const auto item = [&](int i) { return play.Clip("panelHost/btn" + std::to_string(i)); };
    const auto copies = [&](int i, int n) {
        for (int c = 0; c < n; ++c) {
            // The column wraps after 24 copies, keeping x between 100 and 675, and the row depends
            // on the item: item 13 drops at y = 260, item 4 at 440, item 11 at 500.
            play.Run(DragPoint(play.Centre(item(i)), 100 + 25 * (c % 24), 200 + 60 * (i % 6)));
        }
    };
    const struct {
        int item;
        int limit;
    } rows[] = {{11, 2}, {4, 3}, {13, 27}};  // ">", "5", the counter
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        // Copies add up across the two calls. For item 11, with limit 2, one copy leaves it
        // visible and the second hides it.
        copies(row.item, row.limit - 1);
        EXPECT_TRUE(item(row.item)->visible());
        copies(row.item, 1);
        EXPECT_FALSE(item(row.item)->visible()) << "hidden after copy " << row.limit;
    }
    EXPECT_EQ(item(11)->childByName("txt")->text(), ">");
    int big = 0;
    int plain = 0;
    for (const auto& made : host->children()) {
        // The two labelled items give 2 + 3 = 5 copies at scale 3, and the counter gives 27 at
        // scale 1, so the two sums also confirm that no copy was lost.
        big += made->scaleX() == 3 ? 1 : 0;
        plain += made->scaleX() == 1 ? 1 : 0;
    }
    EXPECT_EQ(big, 5) << "labelled copies at scale 3";
    EXPECT_EQ(plain, 27) << "the counter's copies at scale 1";
    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    // Covers exactly the three items that were used up above.
    for (int i : {4, 11, 13}) {
        EXPECT_TRUE(item(i)->visible());
    }
}

}  // namespace
}  // namespace lessontest
