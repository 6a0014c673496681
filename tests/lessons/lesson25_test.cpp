// Lesson 25 played on the placeholder tree: the middle number with tiles, pairs joined by
// lines behind the pen, marks that toggle, the toggle reveal of tanmi1, the copy panel of
// tanmi2, and the three modules that no button opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Korvane/Base.h"
#include "Korvane/CustomEvent.h"
#include "Korvane/MsgEvent.h"
#include "LessonPlay.h"
#include "ScriptPlay.h"

namespace lessontest {
namespace {

// Plays lesson 25 in three ways. Two tables, of tile drops and of click or link scripts, go row by
// row through Play and are judged by the feedback. Separate tests drive a LessonPlay by hand to
// look at frames, copies and lines that feedback does not show, including what a restart resets
// and what it keeps. The last suite loads modules through an event sent from game7, then checks
// their answers, restart and buttons.
constexpr int kLesson = 25;
constexpr Feedback kPraise = Feedback::Praise;
constexpr Feedback kTryAgain = Feedback::TryAgain;
// Opens the pen on the screens that need it. The newline at the end lets it be joined to other
// script pieces; rows that put it last expect the earlier marks or links to be lost, not kept for
// later.
const std::string kPen = "click screen/color0\n";

// Which of two tiles counts depends on the tile, not on the drop order. In game1 the 13 beats the
// 12 even when dropped first; in game2 the 3 loses to the 4 even when dropped last.
const Scenario kTilePlays[] = {
    {"game1", "12 between 11 and 13", {Put(12, 0)}, kPraise},
    {"game1", "the spare 11 over the 12 wins", {Put(12, 0), Put(11, 0)}, kTryAgain},
    {"game1", "the spare 13 under the 12 still wins", {Put(13, 0), Put(12, 0)}, kTryAgain},
    {"game1", "no tile", {}, kTryAgain},
    {"game2", "4 between 3 and 5", {Put(4, 0)}, kPraise},
    {"game2", "the spare 3 over the 4 loses", {Put(4, 0), Put(3, 0)}, kPraise},
    {"game2", "the spare 5 over the 4 wins", {Put(4, 0), Put(5, 0)}, kTryAgain},
};

const ScriptScenario kPlays[] = {
    {"baobao",
     "the three cards in order",
     {},
     kPen + Clicks("btn", 0, 0) + Clicks("btn", 2, 2) + Clicks("btn", 4, 4),
     kPraise},
    {"baobao", "all five cards marked", {}, kPen + Clicks("btn", 0, 4), kTryAgain},
    {"baobao",
     "only the first two in order",
     {},
     kPen + Clicks("btn", 0, 0) + Clicks("btn", 2, 2),
     kTryAgain},
    {"baobao",
     "a card marked twice is unmarked",
     {},
     kPen + Clicks("btn", 0, 2) + Clicks("btn", 1, 1) + Clicks("btn", 4, 4),
     kPraise},
    {"baobao",
     "marks before the pen do nothing",
     {},
     Clicks("btn", 0, 0) + Clicks("btn", 2, 2) + Clicks("btn", 4, 4) + kPen,
     kTryAgain},
    {"game3", "the three pairs", {}, kPen + Links({{0, 1}, {2, 3}, {4, 5}}), kPraise},
    {"game3",
     "the pairs joined before the pen",
     {},
     Links({{0, 1}, {2, 3}, {4, 5}}) + kPen,
     kTryAgain},
    {"game3", "one pair left", {}, kPen + Links({{0, 1}, {2, 3}}), kTryAgain},
    {"game3", "red joined to blue", {}, kPen + Links({{0, 3}, {2, 1}, {4, 5}}), kTryAgain},
    {"game3",
     "a new line from a joined mitten replaces its old one",
     {},
     kPen + Links({{0, 3}, {0, 1}, {2, 3}, {4, 5}}),
     kPraise},
    {"game3",
     "a mitten joined to a second one leaves the first alone",
     {},
     kPen + Links({{0, 1}, {2, 3}, {4, 5}, {5, 1}}),
     kTryAgain},
    {"game4",
     "each number to its dots",
     {},
     kPen + Links({{0, 6}, {1, 4}, {2, 7}, {3, 5}}),
     kPraise},
    {"game4",
     "the 4 and the 2 swapped",
     {},
     kPen + Links({{0, 4}, {1, 6}, {2, 7}, {3, 5}}),
     kTryAgain},
    {"game5", "the true sentence ticked", {}, Clicks("btn", 0, 0), kPraise},
    {"game5",
     "the tick taken away again",
     {},
     Clicks("btn", 0, 0) + Clicks("btn", 0, 0),
     kTryAgain},
    {"game5", "both ticked", {}, Clicks("btn", 0, 1), kTryAgain},
    {"game5", "nothing ticked", {}, "", kTryAgain},
    {"game6",
     "the four pairs of shoes",
     {},
     kPen + Links({{0, 1}, {2, 3}, {4, 5}, {6, 7}}),
     kPraise},
    {"game6", "one pair left", {}, kPen + Links({{0, 1}, {2, 3}, {4, 5}}), kTryAgain},
    {"game7",
     "the four numbers between 10 and 15",
     {},
     kPen + "click screen/btn1\nclick screen/btn3\nclick screen/btn5\nclick screen/btn6\n",
     kPraise},
    {"game7",
     "the four and one more",
     {},
     kPen + "click screen/btn1\nclick screen/btn3\nclick screen/btn5\nclick screen/btn6\n"
            "click screen/btn7\n",
     kTryAgain},
    {"game7",
     "marks before the pen do nothing",
     {},
     "click screen/btn1\nclick screen/btn3\nclick screen/btn5\nclick screen/btn6\n" + kPen,
     kTryAgain},
};

class Lesson25 : public OnTree<> {};

class Lesson25Tiles : public Lesson25, public ::testing::WithParamInterface<Scenario> {};

TEST_P(Lesson25Tiles, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson25Tiles, ::testing::ValuesIn(kTilePlays),
                         [](const auto& p) { return TestName(p.param); });

class Lesson25Plays : public Lesson25, public ::testing::WithParamInterface<ScriptScenario> {};

TEST_P(Lesson25Plays, Plays) {
    Play(kLesson, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson25Plays, ::testing::ValuesIn(kPlays),
                         [](const auto& p) { return TestName(p.param); });

TEST_F(Lesson25, Tanmi1ButtonsSwitchTheirOwnPicture) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi1"));
    // Looks the clip up again at each call, so it gives the frame of that moment.
    const auto frame = [&](int i) { return play.Clip("mc" + std::to_string(i))->currentFrame(); };
    EXPECT_EQ(frame(0), 1);
    EXPECT_EQ(frame(1), 1);
    const auto lines = play.Run("click screen/btn0");
    EXPECT_EQ(frame(0), 2);
    EXPECT_EQ(frame(1), 1) << "the other picture stays";
    // rfind with position 0 returns 0 only if the line begins with the text, so this rejects a
    // sound line and accepts anything else.
    for (const auto& line : lines) {
        EXPECT_NE(line.rfind("sound: ", 0), 0u) << "no sound: " << line;
    }
    play.Run("click screen/btn0\nclick screen/btn1\ntick 5");
    EXPECT_EQ(frame(0), 1) << "two clicks bring it back";
    EXPECT_EQ(frame(1), 2);
    // Puts picture 0 back on frame 2 while picture 1 is still there, so the restart has both to
    // reset.
    play.Run("click screen/btn0");
    play.Restart();
    EXPECT_EQ(frame(0), 1);
    EXPECT_EQ(frame(1), 1);
}

TEST_F(Lesson25, Tanmi2CopyLimitsScaleAndTurn) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("tanmi2"));
    play.Run("click screen/btnMenu");
    // Drags one copy out of the panel: presses at the centre of the item and lets go at 300, 300.
    // The panel must have been opened first.
    const auto copy = [&](int item) {
        const rt::Point at = play.Centre(play.Clip("panelHost/btn" + std::to_string(item)));
        play.Run("press " + std::to_string(at.x) + " " + std::to_string(at.y) +
                 "\nmove 300 300\nrelease 300 300");
    };
    const auto shown = [&](int item) {
        return play.Clip("panelHost/btn" + std::to_string(item))->visible();
    };
    copy(3);
    EXPECT_FALSE(shown(3)) << "btn3 allows one copy";
    const rt::ClipPtr host = play.Clip("host");
    // Fatal on failure, because the checks below read child 0.
    ASSERT_EQ(host->numChildren(), 1u);
    EXPECT_DOUBLE_EQ(host->childAt(0)->scaleX(), 1.2) << "unlabelled copies at scale 1.2";
    play.Run("click screen/btnRotate\nclick screen/btnRotate");
    EXPECT_DOUBLE_EQ(host->childAt(0)->rotation(), 90) << "45 degrees a click";
    // Three copies must leave btn1 in the panel and the fourth must hide it, which fixes the limit
    // at exactly four.
    for (int k = 0; k < 3; ++k) {
        copy(1);
    }
    EXPECT_TRUE(shown(1)) << "btn1 after three copies";
    copy(1);
    EXPECT_FALSE(shown(1)) << "btn1 at its fourth";
    play.Restart();
    // The same host clip, fetched before the restart, must now be empty of its five copies: one of
    // btn3 and four of btn1.
    EXPECT_EQ(host->numChildren(), 0u);
    play.Run("click screen/btnMenu");
    EXPECT_TRUE(shown(3));
    EXPECT_TRUE(shown(1));
}

TEST_F(Lesson25, LinkRestartRemovesTheLinesAndKeepsThePenOpen) {
    LessonPlay play(kLesson);
    ASSERT_TRUE(play.Open("game3"));
    // Lines are added as children of the screen, so they are counted against the number it starts
    // with.
    const auto start = play.Screen()->numChildren();
    play.Run(kPen + Links({{0, 1}, {2, 3}}));
    EXPECT_EQ(play.Screen()->numChildren(), start + 2) << "one line a pair";
    play.Restart();
    EXPECT_EQ(play.Screen()->numChildren(), start);
    // Leaves kPen out on purpose: praise is possible only if the pen is still open after the
    // restart.
    play.Run(Links({{0, 1}, {2, 3}, {4, 5}}));
    EXPECT_EQ(play.Check(), kPraise) << "no second pen needed";
}

// The modules that no button opens, reached by asking the lesson menu for them by name.
struct Hidden {
    const char* module;
    // Expected crtLes of the loaded screen, which need not equal the module: game1a reports
    // "Game1".
    const char* label;
    bool title;
    const char* next;  // "" for none
    const char* prev;
    // The script that must earn praise; wrong must earn try again. Both start from a newly loaded
    // screen.
    std::string right;
    std::string wrong;
};

class Lesson25Hidden : public Lesson25, public ::testing::WithParamInterface<Hidden> {
  protected:
    // Sends the load event from the game7 screen, then expects the load to be reported within one
    // tick. It returns void because gtest's ASSERT macros require that.
    static void OpenHidden(LessonPlay& play, const std::string& module) {
        ASSERT_TRUE(play.Open("game7"));
        Korvane::MsgEvent load(Korvane::CustomEvent::LoadSwf, {module}, true);
        play.Screen()->dispatch(load);
        const auto lines = play.Run("tick");
        ASSERT_TRUE(Has(lines, "loaded: " + play.Folder() + module + ".json")) << Join(lines);
    }
};

TEST_P(Lesson25Hidden, PlaysRightAndWrong) {
    const Hidden& row = GetParam();
    for (const bool right : {true, false}) {
        LessonPlay play(kLesson);
        OpenHidden(play, row.module);
        auto* screen = dynamic_cast<Korvane::Base*>(play.Screen().get());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->crtLes, row.label);
        // A button must exist exactly when the row names a target. The std::string makes this
        // compare text and not pointers.
        EXPECT_EQ(play.Clip("btnNext") != nullptr, std::string(row.next) != "");
        EXPECT_EQ(play.Clip("btnPrev") != nullptr, std::string(row.prev) != "");
        // Taken before any move, so the comparison after Restart covers the whole recorded state
        // and not just the answer.
        const Snapshot start = play.State();
        play.Run(right ? row.right : row.wrong);
        EXPECT_EQ(play.Check(), right ? kPraise : kTryAgain);
        play.Restart();
        EXPECT_EQ(play.State(), start);
    }
}

TEST_P(Lesson25Hidden, LeadsWhereItsButtonsSay) {
    const Hidden& row = GetParam();
    // The first pair spells out its type, which lets the second be a bare brace list.
    for (const auto& [button, target] : {std::pair{"btnNext", row.next}, {"btnPrev", row.prev}}) {
        if (std::string(target).empty()) {
            continue;
        }
        // Each button gets a new play, because following one leaves the module.
        LessonPlay play(kLesson);
        OpenHidden(play, row.module);
        const auto lines = play.Run(std::string("click screen/") + button + "\ntick");
        EXPECT_TRUE(Has(lines, "loaded: " + play.Folder() + target + ".json")) << Join(lines);
    }
}

// The wrong script of game1a adds a second tile to the right answer, and that of game8 leaves out
// the last mark, btn6.
const Hidden kHidden[] = {
    {"game1a", "Game1", true, "game2", "", "drag screen/btn1 screen/area0",
     "drag screen/btn1 screen/area0\ndrag screen/btn2 screen/area0"},
    // One way: a second click keeps the tick.
    {"game4a", "Game4", false, "", "game3", "click screen/btn1\nclick screen/btn1",
     "click screen/btn0\nclick screen/btn1"},
    {"game8", "Game8", false, "", "game7",
     kPen + "click screen/btn1\nclick screen/btn3\nclick screen/btn5\nclick screen/btn6",
     kPen + "click screen/btn1\nclick screen/btn3\nclick screen/btn5"},
};

INSTANTIATE_TEST_SUITE_P(Modules, Lesson25Hidden, ::testing::ValuesIn(kHidden),
                         [](const auto& p) { return std::string(p.param.module); });

}  // namespace
}  // namespace lessontest
