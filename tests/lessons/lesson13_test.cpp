// Lesson 13 played on the placeholder tree: the number games and the links of baobao by a table
// of plays; the three-step reveal of tanmi1 and the copy panel of tanmi2.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LessonPlay.h"
#include "ScriptPlay.h"
#include "lessons/lesson13/lesson13.h"

namespace lessontest {
namespace {

// Drives the screens of lesson 13 by scripted clicks and drags and compares what they report and
// show. Each row of kPlays goes to the shared Play call, which gets a module, its steps, a script
// and the feedback to expect. Each row of kReveals opens tanmi1 anew, clicks its steps in order
// and compares which clips are visible. The two fixture tests follow one longer course each,
// because a restart, a copy limit or a rotation can only be checked after the clicks that lead up
// to it.
constexpr int kLesson = 13;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;

// First the index of a sum, 0 to 5, then the index of its answer, 6 to 11. Each answer is used
// once, so a wrong row has to drop a pair or exchange two answers, as {4, 10}, {5, 8} does below.
const std::vector<std::pair<int, int>> kPairs = {{0, 7}, {1, 9}, {2, 6}, {3, 11}, {4, 8}, {5, 10}};

// game2: 4 + 5 = 9, 4 + 7 = 11, 4 + 8 = 12, 5 + 7 = 12, 5 + 8 = 13, 7 + 8 = 15.
std::vector<Step> Game2(const std::vector<Step>& after = {}) {
    // The position in key is the box, so three boxes in a row hold one sum: boxes 3, 4 and 5 get
    // 4, 7 and 11.
    const int key[] = {4, 5, 9, 4, 7, 11, 4, 8, 12, 5, 7, 12, 5, 8, 13, 7, 8, 15};
    std::vector<Step> steps;
    // 18 is the length of key, six sums of three numbers, and must change together with it.
    for (int area = 0; area < 18; ++area) {
        steps.push_back(Put(key[area], area));
    }
    // These steps run with all boxes filled. By then 4, 5, 7 and 8 have each been put down three
    // times and are expected to be hidden, while 12, used twice, and 9 and 15, used once, still
    // show.
    steps.insert(steps.end(), after.begin(), after.end());
    return steps;
}

// Put names a piece by its number, Tile by its index. game1 needs Tile because it has two 9s,
// indices 2 and 3, and either may fill either box. The order of the addends counts in game1 to
// game4, but game5 accepts both 4 + 7 and 7 + 4. Where two pieces share a box the rows expect the
// wrong one to decide, as with 8 over 7 in game4.
const ScriptScenario kPlays[] = {
    {"baobao", "every sum to its answer", {}, Links(kPairs), kPraise},
    {"baobao",
     "one sum left unlinked",
     {},
     Links({{0, 7}, {1, 9}, {2, 6}, {3, 11}, {4, 8}}),
     kTryAgain},
    {"baobao",
     "two answers swapped",
     {},
     Links({{0, 7}, {1, 9}, {2, 6}, {3, 11}, {4, 10}, {5, 8}}),
     kTryAgain},
    {"baobao", "two sums linked together", {}, Links({{0, 1}}), kTryAgain},
    {"game1",
     "4 + 9 = 13 and 14 = 5 + 9",
     {Put(4, 0), Tile(2, 1), Put(13, 2), Put(14, 3), Put(5, 4), Tile(3, 5)},
     "",
     kPraise},
    {"game1",
     "the two 9s the other way round",
     {Put(4, 0), Tile(3, 1), Put(13, 2), Put(14, 3), Put(5, 4), Tile(2, 5)},
     "",
     kPraise},
    {"game1",
     "the second sum with its answer last",
     {Put(4, 0), Put(9, 1), Put(13, 2), Put(5, 3), Put(9, 4), Put(14, 5)},
     "",
     kTryAgain},
    {"game2", "the six sums, 4 5 7 8 used up",
     Game2({Hidden(4), Hidden(5), Hidden(7), Hidden(8), Shown(12), Shown(9), Shown(15)}), "",
     kPraise},
    {"game2", "the first row's addends swapped",
     [] {
         // Starts from the full answer and changes the first two boxes only. 5 + 4 = 9 is still a
         // true sum, so this row proves that the order is judged, not just the arithmetic.
         auto steps = Game2();
         steps[0] = Put(5, 0);
         steps[1] = Put(4, 1);
         return steps;
     }(),
     "", kTryAgain},
    {"game2", "the last box empty",
     [] {
         auto steps = Game2();
         // Without extra steps the list ends with 15 for box 17, so this removes exactly that one.
         steps.pop_back();
         return steps;
     }(),
     "", kTryAgain},
    {"game3", "9 + 7 = 16", {Put(9, 0), Put(7, 1), Put(16, 2)}, "", kPraise},
    {"game3", "the addends in tile order", {Put(7, 0), Put(9, 1), Put(16, 2)}, "", kTryAgain},
    {"game4", "19 = 7 + 12", {Put(19, 0), Put(7, 1), Put(12, 2)}, "", kPraise},
    {"game4", "the addends swapped", {Put(19, 0), Put(12, 1), Put(7, 2)}, "", kTryAgain},
    {"game4",
     "8 over the 7 wins the box",
     {Put(19, 0), Put(7, 1), Put(12, 2), Put(8, 1)},
     "",
     kTryAgain},
    {"game4",
     "8 left beside the sentence",
     {Put(19, 0), Put(7, 1), Put(12, 2), Off(8, 300, 480)},
     "",
     kPraise},
    {"game5", "4 + 7 = 11", {Put(4, 0), Put(7, 1), Put(11, 2)}, "", kPraise},
    {"game5", "7 + 4 = 11", {Put(7, 0), Put(4, 1), Put(11, 2)}, "", kPraise},
    {"game5", "12 in place of 11", {Put(4, 0), Put(7, 1), Put(12, 2)}, "", kTryAgain},
    {"game5",
     "12 over the 11 wins the box",
     {Put(7, 0), Put(4, 1), Put(11, 2), Put(12, 2)},
     "",
     kTryAgain},
    {"game5", "the sum first", {Put(11, 0), Put(4, 1), Put(7, 2)}, "", kTryAgain},
};

class Lesson13 : public OnTree<::testing::TestWithParam<ScriptScenario>> {};

TEST_P(Lesson13, Plays) {
    Play(kLesson, GetParam());
}

// gtest needs each name in a suite to be unique and made of letters, digits and underscores, so
// the names are built from the row by TestName and two rows must not describe themselves alike.
INSTANTIATE_TEST_SUITE_P(Screens, Lesson13, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

// tanmi1: steps pressed in some order, and what shows then (btn0, btn1, btn2, equation).
struct Reveal {
    const char* what;
    // Indices of btnT0 to btnT2 in the order of the clicks; an index may come twice.
    std::vector<int> steps;
    bool btn0, btn1, btn2, equation;
};

// gtest finds this overload by the argument's type and prints the description instead of the raw
// bytes of the row.
void PrintTo(const Reveal& reveal, std::ostream* out) {
    *out << reveal.what;
}

// Taken together the rows say that step 1 shows btn0 and btn1 and hides btn2 and the equation,
// step 2 exchanges btn1 for btn2 and leaves btn0 alone, and step 3 shows the equation. No step
// requires an earlier one.
const Reveal kReveals[] = {
    {"nothing pressed", {}, false, false, false, false},
    {"step 1", {0}, true, true, false, false},
    {"steps 1 and 2", {0, 1}, true, false, true, false},
    {"all three", {0, 1, 2}, true, false, true, true},
    {"step 2 first shows btn2 alone", {1}, false, false, true, false},
    {"step 3 first shows the equation alone", {2}, false, false, false, true},
    {"step 1 after step 3 hides the equation", {2, 0}, true, true, false, false},
    {"step 1 again after step 2", {0, 1, 0}, true, true, false, false},
};

class Lesson13Tanmi1 : public OnTree<::testing::TestWithParam<Reveal>> {};

TEST_P(Lesson13Tanmi1, StepsShowAndHideTheirParts) {
    const Reveal& row = GetParam();
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    const std::string sounds = "sound: " + play.Folder() + "Sounds/TanMi1_Sd";
    for (int step : row.steps) {
        const auto lines = play.Run("click screen/btnT" + std::to_string(step));
        // Buttons count from 0 and sound files from 1, so btnT0 must start TanMi1_Sd1.mp3.
        EXPECT_TRUE(Has(lines, sounds + std::to_string(step + 1) + ".mp3")) << Join(lines);
    }
    // In each row that ends with the equation shown, step 3 is the last click, so three ticks take
    // it from frame 2 to 5. A hidden equation that kept running would be caught as well.
    play.Run("tick 3");
    EXPECT_EQ(play.Clip("btn0")->visible(), row.btn0);
    EXPECT_EQ(play.Clip("btn1")->visible(), row.btn1);
    EXPECT_EQ(play.Clip("btn2")->visible(), row.btn2);
    const rt::ClipPtr equation = play.Clip("equation");
    EXPECT_EQ(equation->visible(), row.equation);
    // Shown, it plays from frame 2; hidden, it rests on frame 1.
    EXPECT_EQ(equation->currentFrame(), row.equation ? 5 : 1);
}

INSTANTIATE_TEST_SUITE_P(Reveals, Lesson13Tanmi1, ::testing::ValuesIn(kReveals), [](const auto& p) {
    // The row is wrapped in a ScriptScenario only so that TestName can be used; its empty steps
    // are never played.
    return TestName(ScriptScenario{"tanmi1", p.param.what, {}, "", {}});
});

// Shares the setup of Lesson13. Its tests are written with TEST_F, so they have no row and must
// not call GetParam.
class Lesson13Screen : public Lesson13 {};

TEST_F(Lesson13Screen, Tanmi1StepCutsTheInstructionAndRestartEndsInSilence) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    play.Run("click screen/btnIntro");
    auto lines = play.Run("click screen/btnT1");
    EXPECT_TRUE(Has(lines, "sound-stop: " + play.Folder() + "Sounds/TanMi1_Intro.mp3"));
    EXPECT_EQ(play.Clip("btnIntro")->currentFrame(), 2);
    // The first click must cut Sd2, which btnT1 started above. Ending on btnT2 leaves the equation
    // shown and running, so that the restart has something to undo.
    lines = play.Run("click screen/btnT2\nclick screen/btnT0\nclick screen/btnT2\ntick 4");
    EXPECT_TRUE(Has(lines, "sound-stop: " + play.Folder() + "Sounds/TanMi1_Sd2.mp3"));

    lines = play.Restart();
    // The restart button makes a click sound of its own, and that has to be cut too before the
    // list of active sounds can be empty.
    EXPECT_TRUE(Has(lines, "sound-stop: " + play.Folder() + "../Shared/Sounds/Sd_DJ.mp3"));
    EXPECT_TRUE(play.Player().sound().active().empty()) << "nothing sounds after a restart";
    for (const char* name : {"btn0", "btn1", "btn2", "equation"}) {
        EXPECT_FALSE(play.Clip(name)->visible()) << name;
    }
    // A clip that was rewound but not stopped would have left frame 1 after these ticks.
    play.Run("tick 3");
    EXPECT_EQ(play.Clip("equation")->currentFrame(), 1);
}

TEST_F(Lesson13Screen, Tanmi2CountersGiveTwentyCopiesCardsAreThreeTimesTheSize) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    EXPECT_NE(dynamic_cast<lessons::lesson13::tanmi2*>(play.Screen().get()), nullptr);
    const rt::ClipPtr host = play.Clip("host");
    play.Run("click screen/btnMenu\nclick screen/btnRotate");
    EXPECT_EQ(host->numChildren(), 0u) << "a turn before any copy makes nothing";

    // Presses the centre of a panel item and drags to a point of the stage. The item's position is
    // read on each call, so the panel must already be open.
    const auto copyOf = [&](const std::string& item, int x, int y) {
        const rt::Point from = play.Centre(play.Clip("panelHost/" + item));
        const std::string to = std::to_string(x) + " " + std::to_string(y);
        play.Run("press " + std::to_string(from.x) + " " + std::to_string(from.y) + "\nmove " + to +
                 "\nrelease " + to);
    };
    for (int k = 0; k < 20; ++k) {
        ASSERT_TRUE(play.Clip("panelHost/btn20")->visible()) << "before copy " << k + 1;
        // The copies are dropped at x = 60, 90 and so on up to 60 + 30 * 19 = 630. None is dropped
        // at 400, the x by which the number card is picked out further down.
        copyOf("btn20", 60 + 30 * k, 200);
    }
    EXPECT_FALSE(play.Clip("panelHost/btn20")->visible()) << "hidden after its 20th copy";
    EXPECT_TRUE(play.Clip("panelHost/btn21")->visible());
    EXPECT_EQ(host->numChildren(), 20u);
    for (const rt::ClipPtr& copy : host->children()) {
        EXPECT_EQ(copy->scaleX(), 1) << "counters copy at scale 1";
    }

    play.Do(Off(12, 400, 450));
    ASSERT_EQ(host->numChildren(), 21u);
    rt::ClipPtr card;
    for (const rt::ClipPtr& copy : host->children()) {
        if (copy->x() == 400) {
            card = copy;
        }
    }
    ASSERT_TRUE(card);
    EXPECT_EQ(card->scaleX(), 3) << "number cards copy at scale 3";
    play.Run("click screen/btnRotate\nclick screen/btnRotate\nclick screen/btnRotate");
    EXPECT_EQ(card->rotation(), -3) << "-1 degree a click, on the copy released last";

    // btn20 went into hiding at its 20th copy, so the restart must bring it back as well as empty
    // the host.
    play.Restart();
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_FALSE(play.Clip("panelHost")->visible());
    EXPECT_FALSE(play.Clip("menu")->visible());
    EXPECT_TRUE(play.Clip("panelHost/btn20")->visible());
}

}  // namespace
}  // namespace lessontest
