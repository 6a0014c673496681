/*
 * Runs short command scripts on a fresh player from the fixture and compares the returned status,
 * the output lines and how far the runtime's tick counter moved. Expected counts are relative to a
 * value read after makePlayer, so ticks spent on start-up do not matter. Scripts that should stop
 * early mostly carry further commands behind the stopping point. Those would move the counter or
 * change the status if they were reached, so an unchanged value shows that the run ended where
 * expected.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PlayerFixture.h"

namespace playertest {
namespace {

TEST(PlayerScript, CommentsAndBlankLinesAreSkippedAndStillCounted) {
    auto player = makePlayer();
    const auto ticks = player->runtime().tickCount();
    // Covers a whitespace-only line, a CRLF ending and a comment glued to the path with no space
    // before the #.
    auto result =
        player->run("# heading\n\n   \t\ntick 3 # three frames\r\nclick shell/box/inner#x\ntick\n");
    EXPECT_EQ(result.status, Player::kOk);
    EXPECT_TRUE(result.lines.empty());
    // 3 + 1 ticks: the click between the two tick commands advances no frame.
    EXPECT_EQ(player->runtime().tickCount(), ticks + 4);

    result = player->run("# one\n\n  fly away # two\n");
    EXPECT_EQ(result.status, Player::kScriptError);
    ASSERT_EQ(result.lines.size(), 1u);
    // The number counts the comment and the blank line above, while the echoed command has lost
    // its indentation and its trailing comment.
    EXPECT_EQ(result.lines[0], "error: line 3: unknown command: fly away");
}

// A bad line stops the run there, with exit status 2, before it does anything.
TEST(PlayerScript, BadLinesAndUnknownPathsStopTheScript) {
    struct Case {
        const char* script;
        const char* error;
        // Ticks completed by the good lines ahead of the bad one; 0 when the bad line comes first.
        int ticksBefore;
    };
    // Two forms of error: a line that cannot be parsed is reported with its number and its text,
    // inner spacing kept, while a path that leads to no clip is reported by the path alone.
    // Coordinates must be finite, so inf and nan are turned down like any other bad word.
    const Case cases[] = {
        {"tick\njump 3", "error: line 2: unknown command: jump 3", 1},
        {"TICK", "error: line 1: unknown command: TICK", 0},
        {"  tick   x  # why", "error: line 1: expected \"tick [N]\": tick   x", 0},
        {"tick -1", "error: line 1: expected \"tick [N]\": tick -1", 0},
        {"tick 2.5", "error: line 1: expected \"tick [N]\": tick 2.5", 0},
        {"tick 1 2", "error: line 1: expected \"tick [N]\": tick 1 2", 0},
        {"tick 1000001", "error: line 1: expected \"tick [N]\": tick 1000001", 0},
        {"click", "error: line 1: expected \"click PATH [DX1 DY1 DX2 DY2]\": click", 0},
        {"click shell/box shell/box",
         "error: line 1: expected \"click PATH [DX1 DY1 DX2 DY2]\": click shell/box shell/box", 0},
        {"click shell/box 1 2 3 x",
         "error: line 1: expected \"click PATH [DX1 DY1 DX2 DY2]\": click shell/box 1 2 3 x", 0},
        {"drag shell/piece", "error: line 1: expected \"drag PATH PATH [DX DY]\": drag shell/piece",
         0},
        {"drag shell/piece shell/target 3",
         "error: line 1: expected \"drag PATH PATH [DX DY]\": drag shell/piece shell/target 3", 0},
        {"drag shell/piece shell/target 3 inf",
         "error: line 1: expected \"drag PATH PATH [DX DY]\": drag shell/piece shell/target 3 inf",
         0},
        {"press 1", "error: line 1: expected \"press X Y\": press 1", 0},
        {"move 1 y", "error: line 1: expected \"move X Y\": move 1 y", 0},
        {"release nan 2", "error: line 1: expected \"release X Y\": release nan 2", 0},
        {"press 1 2 3", "error: line 1: expected \"press X Y\": press 1 2 3", 0},
        {"sounds-end now", "error: line 1: expected \"sounds-end\": sounds-end now", 0},
        {"quit now", "error: line 1: expected \"quit\": quit now", 0},
        {"tick\nclick shell/nothing", "error: no clip shell/nothing", 1},
        {"click shell/box/nothing", "error: no clip shell/box/nothing", 0},
        {"click shell//box", "error: no clip shell//box", 0},
        {"click shell/", "error: no clip shell/", 0},
        {"click desk/box", "error: no clip desk/box", 0},
        {"click menu/a1", "error: no clip menu/a1", 0},
        {"click screen", "error: no clip screen", 0},
        // Both paths are checked before the press: no drag is left hanging.
        {"drag shell/piece shell/nowhere", "error: no clip shell/nowhere", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto player = makePlayer();
        const auto ticks = player->runtime().tickCount();
        // The added "tick 5" shows that the run stopped: for "tick\njump 3" the counter must have
        // moved by 1, not 6.
        auto result = player->run(std::string(c.script) + "\ntick 5\n");
        EXPECT_EQ(result.status, Player::kScriptError);
        // Must be an ASSERT, because back() on an empty vector is undefined.
        ASSERT_FALSE(result.lines.empty());
        EXPECT_EQ(result.lines.back(), c.error);
        EXPECT_EQ(player->runtime().tickCount(), ticks + static_cast<unsigned>(c.ticksBefore));
        EXPECT_EQ(player->runtime().dragged(), nullptr);
    }
}

TEST(PlayerScript, QuitCommandEndsTheScriptSilently) {
    auto player = makePlayer();
    const auto ticks = player->runtime().tickCount();
    // "bogus" would give kScriptError if the lines after quit were run or checked in advance.
    auto result = player->run("tick\nquit\ntick 5\nbogus\n");
    EXPECT_EQ(result.status, Player::kOk);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(player->runtime().tickCount(), ticks + 1);
    // The flag stands for a quit requested by the system; the script's own quit command leaves it
    // unset.
    EXPECT_FALSE(player->quitRequested());
}

TEST(PlayerScript, SystemQuitPrintsQuitAndRunsNothingMore) {
    auto player = makePlayer();
    const auto ticks = player->runtime().tickCount();
    auto result = player->run("click shell/exit\ntick 5\nbogus\n");
    EXPECT_EQ(result.status, Player::kOk);
    EXPECT_EQ(result.lines, std::vector<std::string>{"quit"});
    EXPECT_TRUE(player->quitRequested());
    EXPECT_EQ(player->runtime().tickCount(), ticks);

    // The request outlasts the run that caused it: a later script on the same player still returns
    // kOk but advances nothing.
    result = player->run("tick\n");
    EXPECT_EQ(result.status, Player::kOk);
    EXPECT_EQ(player->runtime().tickCount(), ticks);
}

// A fault in the system's code is no script error: status 1, and the line is named.
TEST(PlayerScript, ExceptionFromTheSystemEndsTheRunWithFailure) {
    auto player = makePlayer();
    // The exception is thrown inside the press half of the click, so it has to travel out through
    // event dispatch before run turns it into a status and a line.
    player->find("shell/box")->addListener(rt::events::kMouseDown, [](rt::Event&) {
        throw std::runtime_error("can only be instantiated once");
    });
    auto result = player->run("tick\n  click shell/box  \ntick\n");
    EXPECT_EQ(result.status, Player::kFailure);
    ASSERT_FALSE(result.lines.empty());
    // The text joins the line number, the command without its surrounding spaces, and what() of
    // the exception.
    EXPECT_EQ(result.lines.back(), "error: line 2: click shell/box: can only be instantiated once");
}

}  // namespace
}  // namespace playertest
