// Drag_Fill, Drag_Fill2 and Drag_Jump on a screen with places btn0-btn2 at (200|300|400, 100)
// (boxes 62 wide) and pieces b0-b3 at (100|200|300|400, 300), plus a decoy named "b01".

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Korvane/Games/Drag_Fill.h"
#include "Korvane/Games/Drag_Fill2.h"
#include "Korvane/Games/Drag_Jump.h"
#include "PiecesFixture.h"

namespace {

using kittest::pieces::At;
using kittest::pieces::Screen;
using Korvane::Games::Drag_Fill;
using Korvane::Games::Drag_Fill2;
using Korvane::Games::Drag_Jump;
using Korvane::Games::Key;

constexpr rt::Point kArea0{200, 100}, kArea1{300, 100}, kArea2{400, 100};
// Points inside each place's box but off its registration point.
constexpr rt::Point kIn0{210, 90}, kIn1{285, 120}, kIn2{425, 80};
constexpr rt::Point kNowhere{600, 600};

// Used both ways: in `drops`, `to` is where the piece is let go; in `positions`, it is where the
// piece must lie afterwards.
struct Move {
    const char* piece;
    rt::Point to;
};
// One call of Check or Check2 with the answer it must give. An empty key is passed on as it is,
// which makes the game judge by the key given to Init.
struct Verdict {
    std::optional<Key> key;  // none: the stored key
    bool pass;
};
struct PlaceCase {
    const char* name;
    // Entry i is the index of the piece wanted on place i. A negative entry asks nothing of its
    // place, so {0, -1, -1} looks at btn0 alone.
    Key ans;
    // Piece count handed to Init: 4 brings in b3, 2 leaves b2 inert. Rows with -1 drop no piece
    // beyond b0-b2.
    int btnCount;
    std::vector<Move> drops;
    std::vector<Verdict> checks;       // in order
    std::vector<Move> positions = {};  // where pieces must be after the drops
    const char* trace = nullptr;       // a trace line must contain this
};

// The order of the rows matters: PiecesDragFill2 picks rows 1, 2 and 4 by index, so a row added
// above them shifts what that test covers. In the swapped row b1 lies on btn0 and b0 on btn1,
// which {0, 1, 2} rejects and {1, 0, 2} describes.
const std::vector<PlaceCase> kFillCases = {
    {"nothing placed fails", {0, 1, 2}, -1, {}, {{std::nullopt, false}}},
    {"every piece on its place passes",
     {0, 1, 2},
     -1,
     {{"b0", kIn0}, {"b1", kIn1}, {"b2", kIn2}},
     {{std::nullopt, true}},
     {{"b0", kArea0}, {"b1", kArea1}, {"b2", kArea2}}},
    {"swapped pieces pass the alternative key only, for that call",
     {0, 1, 2},
     -1,
     {{"b0", kIn1}, {"b1", kIn0}, {"b2", kIn2}},
     {{std::nullopt, false}, {Key{1, 0, 2}, true}, {std::nullopt, false}}},
    {"a drop on no place stays where it was released",
     {0, -1, -1},
     -1,
     {{"b0", kNowhere}},
     {{std::nullopt, false}},
     {{"b0", kNowhere}}},
    {"a distractor on the same place does not matter",
     {0, -1, -1},
     -1,
     {{"b1", kIn0}, {"b0", kIn0}},
     {{std::nullopt, true}, {Key{1, -1, -1}, true}},
     {{"b0", kArea0}, {"b1", kArea0}}},
    {"a key of skip entries passes with nothing placed",
     {-1, -1, -5},
     -1,
     {},
     {{std::nullopt, true}}},
    {"more pieces than places: the fourth piece is draggable",
     {3, -1, -1},
     4,
     {{"b3", kIn0}},
     {{std::nullopt, true}}},
    {"fewer pieces than places: pieces past the count are inert",
     {0, 1, -1},
     2,
     {{"b0", kIn0}, {"b1", kIn1}, {"b2", kIn2}},
     {{std::nullopt, true}},
     {{"b2", {300, 300}}}},
    {"a snapped piece can be dragged on to another place",
     {-1, 0, -1},
     -1,
     {{"b0", kIn0}, {"b0", kIn1}},
     {{std::nullopt, true}, {Key{0, -1, -1}, false}}},
    {"a key entry naming no piece fails with a trace line",
     {0, 1, 2},
     -1,
     {{"b0", kIn0}},
     {{Key{5, -1, -1}, false}},
     {},
     "Drag_Fill: entry 0 names no piece 5"},
    {"an alternative key shorter than the places fails",
     {0, 1, 2},
     -1,
     {{"b0", kIn0}},
     {{Key{0}, false}}},
    {"a text entry fails with a trace line",
     {0, 1, 2},
     -1,
     {},
     {{Key{"0", -1, -1}, false}},
     {},
     "Drag_Fill: entry 0 is no piece index"},
};

// Runs the rows against a mechanic whose Init and Check take Drag_Fill's arguments; Drag_Fill2
// goes through it as well.
template <class Game>
void RunPlaceCases(const std::vector<PlaceCase>& cases) {
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen and game per row keep one row's drops out of the next. The screen is
        // declared first, so it outlives the game that works on its clips.
        Screen s("pieces_place.json");
        // ASSERT returns from this function, so a screen without a root ends the remaining rows
        // too.
        ASSERT_TRUE(s.root);
        Game game;
        game.Init("b", "btn", c.ans, s.root, c.btnCount);
        for (const Move& m : c.drops) {
            s.drop(m.piece, m.to);
        }
        for (const Move& m : c.positions) {
            EXPECT_TRUE(At(*s.clip(m.piece), m.to));
        }
        // One game answers the row's checks in turn, so anything a call left behind would reach
        // the next: false, true, false in the swapped row shows that {1, 0, 2} did not replace the
        // stored key.
        for (std::size_t i = 0; i < c.checks.size(); ++i) {
            SCOPED_TRACE("check " + std::to_string(i));
            EXPECT_EQ(game.Check(c.checks[i].key), c.checks[i].pass);
        }
        if (c.trace) {
            EXPECT_TRUE(s.traced(c.trace));
        }
    }
}

TEST(PiecesDragFill, Cases) {
    RunPlaceCases<Drag_Fill>(kFillCases);
}

TEST(PiecesDragFill, RestartPutsPiecesHomeAndChangesNothingRightAfterInit) {
    Screen s("pieces_place.json");
    Drag_Fill game;
    game.Init("b", "btn", {0, 1, 2}, s.root);
    game.Restart();
    EXPECT_TRUE(At(*s.clip("b0"), {100, 300}));
    s.drop("b0", kIn0);
    // Released off the places, so the reset has an unsnapped piece to bring back as well as the
    // snapped b0.
    s.drop("b1", kNowhere);
    // Without this, the home position found after the reset would also hold for a piece that had
    // never moved.
    ASSERT_TRUE(At(*s.clip("b0"), kArea0));
    game.Restart();
    EXPECT_TRUE(At(*s.clip("b0"), {100, 300}));
    EXPECT_TRUE(At(*s.clip("b1"), {200, 300}));
    EXPECT_FALSE(game.Check(Key{0, -1, -1}));
    s.drop("b0", kIn0);  // still draggable after a reset
    EXPECT_TRUE(game.Check(Key{0, -1, -1}));
}

TEST(PiecesDragFill, OnlyTheExactPositionCounts) {
    Screen s("pieces_place.json");
    Drag_Fill game;
    game.Init("b", "btn", {0, -1, -1}, s.root);
    // Placed directly, without a gesture, so no snap corrects the half unit in x. The second
    // placing is exact and passes with no drop at all: Check goes by where the piece lies now, not
    // by a record of drops.
    s.clip("b0")->setPosition({200.5, 100});  // looks in place, was not snapped
    EXPECT_FALSE(game.Check());
    s.clip("b0")->setPosition(kArea0);
    EXPECT_TRUE(game.Check());
}

TEST(PiecesDragFill, MissingPieceStopsConfigurationAndLeavesTheMechanicInert) {
    Screen s("pieces_place.json");
    Drag_Fill game;
    // Five pieces need b4; "b01" does not stand in for it.
    EXPECT_EQ(kittest::pieces::Missing([&] { game.Init("b", "btn", {0, 1, 2}, s.root, 5); }), "b4");
    s.drop("b0", kIn0);
    EXPECT_TRUE(At(*s.clip("b0"), {100, 300}));  // no gesture attached
    // A configured game passes a key of skip entries with nothing placed, so false here comes from
    // the failed Init and not from the pieces.
    EXPECT_FALSE(game.Check(Key{-1, -1, -1}));
    EXPECT_TRUE(s.traced("Drag_Fill: not configured"));
    game.Restart();  // does nothing, and does not crash
}

// Entry i lists the pieces accepted on place i: {0, 1}, {}, {2} takes b0 or b1 on btn0, asks
// nothing of btn1 and wants b2 on btn2. Check2 turns down plain numbers, so the rows about lists
// pass a key of their own. In the number row the pieces are all in place, so its failure comes
// from the entry's type alone.
const std::vector<PlaceCase> kFill2Cases = {
    {"a place accepts either piece of its list",
     {0, 0, 0},
     -1,
     {{"b1", kIn0}, {"b2", kIn2}},
     {{Key{Korvane::Games::KeyEntry{0, 1}, {}, {2}}, true}}},
    {"the other piece of the list",
     {0, 0, 0},
     -1,
     {{"b0", kIn0}, {"b2", kIn2}},
     {{Key{Korvane::Games::KeyEntry{0, 1}, {}, {2}}, true}}},
    {"an empty place with a list fails",
     {0, 0, 0},
     -1,
     {{"b2", kIn2}},
     {{Key{Korvane::Games::KeyEntry{0, 1}, {}, {2}}, false}}},
    {"empty lists skip every place",
     {0, 0, 0},
     -1,
     {},
     {{Key{Korvane::Games::KeyEntry{}, {}, {}}, true}}},
    {"a number where a list belongs fails with a trace line",
     {0, 1, 2},
     -1,
     {{"b0", kIn0}, {"b1", kIn1}, {"b2", kIn2}},
     {{std::nullopt, false}},
     {},
     "Drag_Fill2: entry 0 is no list"},
    {"a list naming no piece fails with a trace line",
     {0, 0, 0},
     -1,
     {},
     {{Key{Korvane::Games::KeyEntry{7}, {}, {}}, false}},
     {},
     "Drag_Fill2: entry 0 names no piece 7"},
};

TEST(PiecesDragFill2, Check2Cases) {
    for (const PlaceCase& c : kFill2Cases) {
        SCOPED_TRACE(c.name);
        Screen s("pieces_place.json");
        Drag_Fill2 game;
        // Fixed at three pieces: a row's btnCount and positions have no effect in this loop.
        game.Init("b", "btn", c.ans, s.root, 3);
        for (const Move& m : c.drops) {
            s.drop(m.piece, m.to);
        }
        for (const Verdict& v : c.checks) {
            EXPECT_EQ(game.Check2(v.key), v.pass);
        }
        if (c.trace) {
            EXPECT_TRUE(s.traced(c.trace));
        }
    }
}

TEST(PiecesDragFill2, CheckIsDragFillsCheck) {
    RunPlaceCases<Drag_Fill2>({kFillCases[1], kFillCases[2], kFillCases[4]});
}

TEST(PiecesDragJump, SnappedPieceHidesAndItsPlaceShowsIt) {
    struct Case {
        const char* name;
        std::vector<Move> drops;
        // Frame 1 is the empty place and piece n shows as frame n + 2, so b1 on btn0 gives {3, 1,
        // 1}.
        std::vector<int> frames;    // of btn0-btn2 afterwards
        std::vector<bool> visible;  // of b0-b2
        std::vector<Verdict> checks;
    };
    // In the second row btn0 ends on frame 4, for b2, yet {1, -1, -1} still passes: the check does
    // not go by the frame, and a hidden piece still counts as placed.
    const std::vector<Case> cases = {
        {"one piece", {{"b1", kIn0}}, {3, 1, 1}, {true, false, true}, {{Key{1, -1, -1}, true}}},
        {"a second piece on the same place takes over its frame; the first still passes",
         {{"b1", kIn0}, {"b2", kIn0}},
         {4, 1, 1},
         {true, false, false},
         {{Key{1, -1, -1}, true}, {Key{2, -1, -1}, true}}},
        {"a drop on no place leaves the piece visible",
         {{"b0", kNowhere}},
         {1, 1, 1},
         {true, true, true},
         {{Key{0, -1, -1}, false}}},
        {"stored key",
         {{"b0", kIn0}, {"b1", kIn1}, {"b2", kIn2}},
         {2, 3, 4},
         {false, false, false},
         {{std::nullopt, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s("pieces_place.json");
        Drag_Jump game;
        game.Init("b", "btn", {0, 1, 2}, s.root);
        for (const Move& m : c.drops) {
            s.drop(m.piece, m.to);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(s.clip("btn" + std::to_string(i))->currentFrame(), c.frames[i]) << i;
            EXPECT_EQ(s.clip("b" + std::to_string(i))->visible(), c.visible[i]) << i;
        }
        for (const Verdict& v : c.checks) {
            EXPECT_EQ(game.Check(v.key), v.pass);
        }
    }
}

TEST(PiecesDragJump, RestartShowsEveryPieceAtHomeAndEveryPlaceAtFrameOne) {
    Screen s("pieces_place.json");
    Drag_Jump game;
    game.Init("b", "btn", {0, 1, 2}, s.root);
    s.drop("b0", kIn0);
    // Piece 2 on place 1 makes btn1 show frame 4, so the reset has frames to undo on btn0 and
    // btn1, while b1 and btn2 must come through it unchanged.
    s.drop("b2", kIn1);
    ASSERT_FALSE(s.clip("b0")->visible());
    // A hidden piece can no longer be reached: a press there finds the place.
    EXPECT_EQ(s.runtime.clipUnder(kArea0), s.clip("btn0").get());
    game.Restart();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.clip("b" + std::to_string(i))->visible());
        EXPECT_EQ(s.clip("btn" + std::to_string(i))->currentFrame(), 1);
    }
    EXPECT_TRUE(At(*s.clip("b0"), {100, 300}));
    EXPECT_TRUE(At(*s.clip("b2"), {300, 300}));
}

}  // namespace
