// Drag_Free_NoCopy and Drag_Free_NoCopy_PinBanV5 on a screen with pieces btn0-btn2 (20x20
// squares at (100|200|300, 400); btn1 turned 30 degrees, btn2 scaled 2), triangular areas
// area0 at (500, 100) and area1 at (700, 100) (corner at the registration point, legs of 100
// along x and y) and btnRotate at (900, 700).

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Korvane/Games/Drag_Free_NoCopy.h"
#include "Korvane/Games/Drag_Free_NoCopy_PinBanV5.h"
#include "PiecesFixture.h"

namespace {

using kittest::pieces::At;
using kittest::pieces::Screen;
using Korvane::Games::Drag_Free_NoCopy;
using Korvane::Games::Drag_Free_NoCopy_PinBanV5;
using Korvane::Games::Key;
using Korvane::Games::KeyEntry;

// A point on btnRotate, 30 right of and 20 below its registration point.
constexpr rt::Point kRotate{930, 720};
// A point is on a triangle when its x and y offsets from the corner add up to at most 100. Here
// they are 10 + 10 = 20.
constexpr rt::Point kOnShape0{510, 110};   // on area0's triangle
// Offsets of 90 + 90 = 180 are past the slanted side, though each one is still within the 100x100
// box.
constexpr rt::Point kOffShape0{590, 190};  // in area0's box, off its triangle
// Offsets from area1's corner are 20 + 50 = 70, so this is on its triangle.
constexpr rt::Point kOnShape1{720, 150};

TEST(PiecesDragFreeNoCopy, Cases) {
    // One action of a row. `piece` and `to` matter for Drop only; Rotate clicks the button and
    // Restart calls the game.
    struct Step {
        enum { Drop, Rotate, Restart } what;
        const char* piece = nullptr;
        rt::Point to = {};
    };
    // State wanted after the last step. Only the pieces listed are checked, and `scale` must hold
    // for both axes.
    struct Expect {
        const char* piece;
        rt::Point at;
        double rotation;
        double scale;
    };
    struct Case {
        const char* name;
        // Empty keeps the scales drawn on the screen. With {0.5, 3} both btn0 and btn2 end at 0.5,
        // so the second number is not matched to a later piece.
        std::vector<double> scales;
        // Degrees added by each click on the rotate button; negative values turn the other way.
        double rotateTri;
        bool resetRotation;
        std::vector<Step> steps;
        std::vector<Expect> expect;
        // The piece released last. It is null until the first release and again after Restart.
        const char* current;  // CrtBtn afterwards, or null
    };
    using S = Step;
    // btn1 is drawn at 30 degrees and btn2 at scale 2, so those two show whether configuration
    // resets or keeps a value. In the last row three turns of 90 make 270, which must be reported
    // as -90. In the row without rotation reset, btn1 keeps its 30 and btn0 the 90 it was turned
    // by.
    const std::vector<Case> cases = {
        {"configuration resets rotation but keeps scales when none are given",
         {},
         15,
         true,
         {},
         {{"btn1", {200, 400}, 0, 1}, {"btn2", {300, 400}, 0, 2}},
         nullptr},
        {"a given scale applies to every piece",
         {0.5, 3},
         15,
         true,
         {},
         {{"btn0", {100, 400}, 0, 0.5}, {"btn2", {300, 400}, 0, 0.5}},
         nullptr},
        {"rotate before any release does nothing",
         {},
         15,
         true,
         {{S::Rotate}},
         {{"btn0", {100, 400}, 0, 1}, {"btn1", {200, 400}, 0, 1}},
         nullptr},
        {"a piece goes where it is released, with no snap, and the rotate button turns it",
         {},
         15,
         true,
         {{S::Drop, "btn0", kOnShape0}, {S::Rotate}, {S::Rotate}},
         {{"btn0", kOnShape0, 30, 1}},
         "btn0"},
        {"rotate turns the piece released last",
         {},
         -1,
         true,
         {{S::Drop, "btn0", {50, 50}}, {S::Drop, "btn1", {60, 60}}, {S::Rotate}},
         {{"btn0", {50, 50}, 0, 1}, {"btn1", {60, 60}, -1, 1}},
         "btn1"},
        {"restart forgets the current piece",
         {},
         15,
         true,
         {{S::Drop, "btn0", {50, 50}}, {S::Rotate}, {S::Restart}, {S::Rotate}},
         {{"btn0", {100, 400}, 0, 1}},
         nullptr},
        {"without rotation reset, restart keeps the angles",
         {},
         90,
         false,
         {{S::Drop, "btn0", {50, 50}}, {S::Rotate}, {S::Restart}},
         {{"btn0", {100, 400}, 90, 1}, {"btn1", {200, 400}, 30, 1}},
         nullptr},
        {"angles stay between -180 and 180",
         {},
         90,
         true,
         {{S::Drop, "btn2", {50, 50}}, {S::Rotate}, {S::Rotate}, {S::Rotate}},
         {{"btn2", {50, 50}, -90, 2}},
         "btn2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s("pieces_free.json");
        Drag_Free_NoCopy game;
        game.InitGame(3, "btn", s.root, c.scales, c.rotateTri, c.resetRotation);
        for (const Step& st : c.steps) {
            switch (st.what) {
                case S::Drop:
                    s.drop(st.piece, st.to);
                    break;
                case S::Rotate:
                    // The click goes through the pointer like a player's, so it also covers the
                    // button's listener and not just the turning.
                    s.click(kRotate);
                    break;
                case S::Restart:
                    game.Restart();
                    break;
            }
        }
        for (const Expect& e : c.expect) {
            const rt::Clip& p = *s.clip(e.piece);
            EXPECT_TRUE(At(p, e.at));
            EXPECT_DOUBLE_EQ(p.rotation(), e.rotation) << e.piece;
            EXPECT_DOUBLE_EQ(p.scaleX(), e.scale) << e.piece;
            EXPECT_DOUBLE_EQ(p.scaleY(), e.scale) << e.piece;
        }
        // Compares the clip itself, so the current piece has to be the very child on the screen.
        EXPECT_EQ(game.CrtBtn(), c.current ? s.clip(c.current) : nullptr);
    }
}

TEST(PiecesDragFreeNoCopy, RestartTracesAndMissingRotateButtonIsHarmless) {
    Screen s("pieces_free.json");
    // Removed before InitGame, so configuration itself has to cope with the absent button. Unlike
    // a missing piece or area, it does not stop the game.
    s.root->removeChild(*s.clip("btnRotate"));
    Drag_Free_NoCopy game;
    // A step of 90 would show plainly if the click below still turned btn0. The count of 2 covers
    // btn0 and btn1 only.
    game.InitGame(2, "btn", s.root, {}, 90);
    EXPECT_TRUE(s.traced("restart Drag_Free_Copy"));
    s.drop("btn0", {50, 50});
    s.click(kRotate);
    EXPECT_DOUBLE_EQ(s.clip("btn0")->rotation(), 0);
    // btn2 is past the count: inert.
    s.drop("btn2", {60, 60});
    EXPECT_TRUE(At(*s.clip("btn2"), {300, 400}));
}

// The two bad counts end differently: one too high reports the first clip it cannot find, btn3,
// while a negative one is reported through the trace.
TEST(PiecesDragFreeNoCopy, BadCountsFailWithATraceLine) {
    Screen s("pieces_free.json");
    Drag_Free_NoCopy tooMany;
    EXPECT_EQ(kittest::pieces::Missing([&] { tooMany.InitGame(4, "btn", s.root); }), "btn3");
    Drag_Free_NoCopy negative;
    negative.InitGame(-2, "btn", s.root);
    EXPECT_TRUE(s.traced("Drag_Free_NoCopy: negative piece count -2"));
}

// One check made on the layout a row has produced. `Shape` runs Check, `Overlap` runs Check3 and
// `Exact` runs Check2.
struct PinCheck {
    enum { Shape, Overlap, Exact } check;
    // Shape and Overlap keys have one entry per piece: the area number, or -1 to skip the piece.
    // Exact keys have one entry per area, listing the pieces that belong on it, so {1, 2}, {} puts
    // pieces 1 and 2 on area0 and none on area1. nullopt stands for a call without a key.
    std::optional<Key> key;
    bool pass;
};

TEST(PiecesPinBanV5, Cases) {
    struct Case {
        const char* name;
        // Turns on snapping: a piece released on an area's drawn shape then moves to that area's
        // registration point.
        bool isClose;
        std::vector<std::pair<const char*, rt::Point>> drops;
        // Where pieces must be after all drops, whether snapped or left at the release point.
        std::vector<std::pair<const char*, rt::Point>> positions;
        std::vector<PinCheck> checks;
        const char* trace = nullptr;
    };
    using C = PinCheck;
    // The three checks differ in strictness. btn0 at (510, 110) without snapping passes Shape, but
    // fails Exact for area0 because it is not at (500, 100); Exact with two empty entries passes
    // for the same reason. At (590, 190) a piece touches area0's box but not its triangle, so
    // Overlap passes and Shape fails.
    const std::vector<Case> cases = {
        {"a release on an area's drawn shape snaps onto its registration point",
         true,
         {{"btn0", kOnShape0}, {"btn1", kOnShape1}},
         {{"btn0", {500, 100}}, {"btn1", {700, 100}}},
         {{C::Shape, Key{0, 1, -1}, true},
          {C::Exact, Key{KeyEntry{0}, {1}}, true},
          {C::Shape, Key{1, 0, -1}, false}}},
        {"a release over a transparent part of the box does not snap",
         true,
         {{"btn0", kOffShape0}},
         {{"btn0", kOffShape0}},
         {{C::Shape, Key{0, -1, -1}, false}, {C::Overlap, Key{0, -1, -1}, true}}},
        {"without isClose nothing snaps; the shape check holds anywhere on the shape",
         false,
         {{"btn0", kOnShape0}},
         {{"btn0", kOnShape0}},
         {{C::Shape, Key{0, -1, -1}, true},
          {C::Exact, Key{KeyEntry{0}, {}}, false},
          {C::Exact, Key{KeyEntry{}, {}}, true}}},
        {"overlap holds as soon as the boxes touch",
         false,
         {{"btn1", {590, 190}}},
         {},
         {{C::Overlap, Key{-1, 0, -1}, true}, {C::Shape, Key{-1, 0, -1}, false}}},
        {"pieces at home fail every placed entry; skip entries pass",
         true,
         {},
         {},
         {{C::Shape, Key{-1, -1, -1}, true},
          {C::Overlap, Key{0, -1, -1}, false},
          {C::Exact, Key{KeyEntry{1, 2}, {}}, false}}},
        {"a check without a key fails with a trace line",
         true,
         {},
         {},
         {{C::Shape, std::nullopt, false}},
         "Drag_Free_NoCopy_PinBanV5: Check needs a key"},
        {"an entry naming no area fails with a trace line",
         true,
         {{"btn0", kOnShape0}},
         {},
         {{C::Overlap, Key{5, -1, -1}, false}},
         "Drag_Free_NoCopy_PinBanV5: entry 0 names no area 5"},
        {"a short key fails", true, {{"btn0", kOnShape0}}, {}, {{C::Shape, Key{0}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s("pieces_free.json");
        Drag_Free_NoCopy_PinBanV5 game;
        game.InitGame(3, "btn", 2, s.root, {}, -1, c.isClose);
        for (const auto& [piece, to] : c.drops) {
            s.drop(piece, to);
        }
        for (const auto& [piece, at] : c.positions) {
            EXPECT_TRUE(At(*s.clip(piece), at));
        }
        // All checks of a row run on the same layout, so none of them may move a piece.
        for (const PinCheck& k : c.checks) {
            const bool got = k.check == C::Shape     ? game.Check(k.key)
                             : k.check == C::Overlap ? game.Check3(k.key)
                                                     : game.Check2(k.key);
            EXPECT_EQ(got, k.pass) << "check kind " << k.check;
        }
        if (c.trace) {
            EXPECT_TRUE(s.traced(c.trace));
        }
    }
}

// InitGame is given no rotation flag here, yet btn1's drawn 30 degrees must be gone after
// configuration and its 45 after Restart.
TEST(PiecesPinBanV5, RestartAlwaysResetsRotationAndTheCurrentPiece) {
    Screen s("pieces_free.json");
    Drag_Free_NoCopy_PinBanV5 game;
    game.InitGame(3, "btn", 2, s.root, {}, 45);
    EXPECT_DOUBLE_EQ(s.clip("btn1")->rotation(), 0);
    s.drop("btn1", kOnShape0);
    EXPECT_EQ(game.CrtBtn(), s.clip("btn1"));
    s.click(kRotate);
    EXPECT_DOUBLE_EQ(s.clip("btn1")->rotation(), 45);
    game.Restart();
    EXPECT_DOUBLE_EQ(s.clip("btn1")->rotation(), 0);
    EXPECT_TRUE(At(*s.clip("btn1"), {200, 400}));
    EXPECT_EQ(game.CrtBtn(), nullptr);
    // Restart has cleared the current piece, so this click has nothing to turn and the angle stays
    // 0.
    s.click(kRotate);
    EXPECT_DOUBLE_EQ(s.clip("btn1")->rotation(), 0);
}

// Only area0 and area1 exist, so asking for three areas fails on area2. The pieces are all present
// but must not become draggable.
TEST(PiecesPinBanV5, MissingAreaStopsConfigurationBeforeAnythingIsAttached) {
    Screen s("pieces_free.json");
    Drag_Free_NoCopy_PinBanV5 game;
    EXPECT_EQ(kittest::pieces::Missing([&] { game.InitGame(3, "btn", 3, s.root); }), "area2");
    s.drop("btn0", kOnShape0);
    EXPECT_TRUE(At(*s.clip("btn0"), {100, 400}));  // no gesture was attached
    s.click(kRotate);
    // A key of skip entries passes on a configured game even with every piece at home, so false
    // here can only come from the failed configuration.
    EXPECT_FALSE(game.Check(Key{-1, -1, -1}));
    EXPECT_TRUE(s.traced("Drag_Free_NoCopy_PinBanV5: not configured"));
}

}  // namespace
