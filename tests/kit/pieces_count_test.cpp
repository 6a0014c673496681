// Drag_Free_NoCopy_CountArea and Drag_Free_NoCopy_CountAreaV2 on a screen with areas area0
// (100..250 x 100..200), area1 (300..450 x 100..200) and area2 (250..400 x 150..250, overlapping
// area1), pieces btn0-btn3 at (100|200|300|400, 500) and btn4 at home inside area0.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Korvane/Games/Drag_Free_NoCopy_CountArea.h"
#include "Korvane/Games/Drag_Free_NoCopy_CountAreaV2.h"
#include "PiecesFixture.h"

namespace {

using kittest::pieces::At;
using kittest::pieces::Screen;
using Korvane::Games::Drag_Free_NoCopy_CountArea;
using Korvane::Games::Drag_Free_NoCopy_CountAreaV2;
using Korvane::Games::Key;

// One row of the table that both classes run. The drops are made in order on a fresh screen, then
// Check() must return `pass`.
struct CountCase {
    const char* name;
    // Piece name and release point. An empty list checks the home layout as it stands.
    std::vector<std::pair<const char*, rt::Point>> drops;
    // One expected count per area, in area order. An entry may also be text, which has to fail the
    // check and not be read as a number.
    Key ans;
    bool pass;
    // Looked for by the Drag_Free_NoCopy_CountArea test only; the V2 loop does not read it.
    const char* trace;  // a trace line must contain this, or null
};

// btn4 starts inside area0, so area0 holds 1 before any drop. In the second row btn0 raises it to
// 2, and btn1 at (350, 120) lies in area1 but above area2, which begins at y 150: 2,1,0. The point
// (350, 175) is inside both area1 and area2, giving 1,1,1. The point (262, 120) is 12 to the right
// of area0's edge at 250 and above area2, so it adds to no area.
const std::vector<CountCase> kCases = {
    {"a piece whose home lies in an area counts there",
     {},
     {1, 0, 0},
     true,
     "counts 1,0,0 ans 1,0,0"},
    {"pieces count where they are released, without a snap",
     {{"btn0", {200, 150}}, {"btn1", {350, 120}}},
     {2, 1, 0},
     true,
     "counts 2,1,0"},
    {"one count off fails",
     {{"btn0", {200, 150}}, {"btn1", {350, 120}}},
     {2, 1, 1},
     false,
     nullptr},
    {"a registration point inside two areas counts for both",
     {{"btn0", {350, 175}}},
     {1, 1, 1},
     true,
     nullptr},
    {"a piece across a border counts only by its registration point",
     {{"btn0", {262, 120}}},
     {1, 0, 0},
     true,
     nullptr},
    {"a key shorter than the areas fails", {}, {1}, false, nullptr},
    {"a text entry fails with a trace line", {}, {1, "0", 0}, false, "entry 1 is no count: \"0\""},
};

// Each row gets its own screen and game, so no piece carries its position into the next row.
TEST(PiecesCountArea, Cases) {
    for (const CountCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Screen s("pieces_count.json");
        Drag_Free_NoCopy_CountArea game;
        game.InitGame("btn", "area", 5, 3, c.ans, s.root);
        for (const auto& [piece, to] : c.drops) {
            s.drop(piece, to);
            // Exact equality with the release point is what proves that this class does not snap.
            EXPECT_TRUE(At(*s.clip(piece), to));
        }
        EXPECT_EQ(game.Check(), c.pass);
        // The trace can only be looked up after Check(), because the counts and the bad entry are
        // reported while checking.
        if (c.trace) {
            EXPECT_TRUE(s.traced(c.trace));
        }
    }
}

// The key asks for 2 in area0: btn4 at home plus btn0 dropped there. Restart must take btn0 out
// again, which makes the same key fail.
TEST(PiecesCountArea, RestartPutsPiecesHomeAndLeavesTheirTurnAndScale) {
    Screen s("pieces_count.json");
    Drag_Free_NoCopy_CountArea game;
    game.InitGame("btn", "area", 5, 3, {2, 0, 0}, s.root);
    // InitGame alone has to produce this line; Restart() has not been called yet.
    EXPECT_TRUE(s.traced("restart Drag_Free_Copy"));
    s.drop("btn0", {200, 150});
    ASSERT_TRUE(game.Check());
    // Turn and scale are set on the clip directly, so values that survive show that Restart
    // touches only the position.
    s.clip("btn0")->setRotation(45);
    s.clip("btn0")->setScaleX(2);
    game.Restart();
    EXPECT_TRUE(At(*s.clip("btn0"), {100, 500}));
    EXPECT_DOUBLE_EQ(s.clip("btn0")->rotation(), 45);
    EXPECT_DOUBLE_EQ(s.clip("btn0")->scaleX(), 2);
    EXPECT_FALSE(game.Check());
    s.drop("btn0", {200, 150});  // the piece can be dragged again, also out of an area
    // This drag picks btn0 up inside area0 and releases it outside all three areas, so area0 falls
    // back to 1 against the expected 2.
    s.drop("btn0", {700, 700});
    EXPECT_FALSE(game.Check());
}

TEST(PiecesCountArea, SetTopBringsThePressedPieceToTheTop) {
    for (const bool setTop : {false, true}) {
        SCOPED_TRACE(setTop ? "set-top" : "no set-top");
        Screen s("pieces_count.json");
        Drag_Free_NoCopy_CountArea game;
        game.InitGame("btn", "area", 5, 3, {1, 0, 0}, s.root, setTop);
        const rt::Clip& piece = *s.clip("btn0");
        const int before = s.root->childIndex(piece);
        s.runtime.pointerDown(s.at("btn0"));
        // Read between press and release, since the piece must rise on the press itself. Child
        // indexes start at 0, so the top one is the number of children minus 1.
        const int top = static_cast<int>(s.root->numChildren()) - 1;
        EXPECT_EQ(s.root->childIndex(piece), setTop ? top : before);
        s.runtime.pointerUp(s.at("btn0"));
    }
}

// The screen has area0 to area2, so a count of 4 asks for area3. The key has four entries to
// match, which leaves the absent clip as the only reason to fail.
TEST(PiecesCountArea, MissingAreaFailsConfiguration) {
    Screen s("pieces_count.json");
    Drag_Free_NoCopy_CountArea game;
    EXPECT_EQ(kittest::pieces::Missing([&] {
                  game.InitGame("btn", "area", 5, 4, {1, 0, 0, 0}, s.root);
              }),
              "area3");
    s.drop("btn0", {200, 150});
    EXPECT_TRUE(At(*s.clip("btn0"), {100, 500}));  // nothing attached
    // After a failed InitGame, Check() must still be callable: it returns false and leaves a trace
    // line.
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(s.traced("Drag_Free_NoCopy_CountArea: not configured"));
}

// Check() is called without a key here, so each result depends on the key given to InitGame.
TEST(PiecesCountAreaV2, SameCasesWithTheStoredKey) {
    for (const CountCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Screen s("pieces_count.json");
        Drag_Free_NoCopy_CountAreaV2 game;
        game.InitGame("btn", "area", 5, 3, c.ans, s.root);
        for (const auto& [piece, to] : c.drops) {
            s.drop(piece, to);
        }
        EXPECT_EQ(game.Check(), c.pass);
    }
}

// A key passed to Check replaces the stored one for later calls. With btn0 in area0 the counts are
// 2,0,0, so the configured 1,0,0 fails until 2,0,0 is passed.
TEST(PiecesCountAreaV2, AKeyPassedOnceStaysInForce) {
    Screen s("pieces_count.json");
    Drag_Free_NoCopy_CountAreaV2 game;
    game.InitGame("btn", "area", 5, 3, {1, 0, 0}, s.root);
    ASSERT_TRUE(game.Check());
    s.drop("btn0", {200, 150});
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(game.Check(Key{2, 0, 0}));
    EXPECT_TRUE(game.Check());  // the replaced key, not the configured one
    EXPECT_TRUE(s.traced("counts 2,0,0 ans 2,0,0"));
    game.Restart();
    // Restart sends btn0 home but keeps the replaced key: the counts are 1,0,0 and the key is
    // still 2,0,0.
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(game.Check(Key{1, 0, 0}));
}

}  // namespace
