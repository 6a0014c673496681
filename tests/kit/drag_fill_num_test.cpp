// Drag_FillNum and Drag_FillNum_AndJump, driven through the stage's pointer routing.

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/Drag_FillNum_AndJump.h"
#include "Korvane/MissingClip.h"

namespace {

using kittest::KitWorld;
using kittest::ModuleBuilder;
using Korvane::Games::Drag_FillNum;
using Korvane::Games::Drag_FillNum_AndJump;
using Korvane::Games::Key;
using Korvane::Games::Labels;

constexpr int kAreas = 3;
// kTiles is the number of tiles that SnapDropOutsideAndRestart configures and also the index of
// the spare one: NumberScreen loops up to and including it, which places btn0 to btn3.
constexpr int kTiles = 3;

// Centres 150 apart keep the areas independent: a 50 wide tile on area 0 at x 100 ends at 125,
// well before area 1 begins at 235.
rt::Point AreaAt(int i) {
    return {100.0 + 150 * i, 100};
}
// Homes 60 apart leave gaps of 10 between tiles 50 wide, so a press at TileAt(i) meets tile i
// while the tiles are at home.
rt::Point TileAt(int i) {
    return {100.0 + 60 * i, 400};
}
// Clear of what NumberScreen places by itself: the areas end at x 415, the home tiles at y 425,
// and the indicators lie above y 160.
constexpr rt::Point kNowhere{700, 600};

// Areas 30 wide, tiles 50 wide: a tile put 20 beside an area's centre covers its registration
// point without snapping. The tile btn3 lies beyond every count used here.
ModuleBuilder NumberScreen(const std::function<void(ModuleBuilder&)>& underTiles = {}) {
    ModuleBuilder m("game1");
    // Both items pass true and have the txt child that the tests read. The Bare item of
    // BadConfigurationNeverCrashes leaves it out, and its configuration throws.
    m.Item("Area", {-15, -15, 30, 30}, true).Item("Tile", {-25, -25, 50, 50}, true);
    m.Item("Jump", {-10, -10, 20, 20}, false, 12);
    for (int i = 0; i < kAreas; ++i) {
        m.Place(m.Root(), "area" + std::to_string(i), "Area", AreaAt(i).x, AreaAt(i).y);
    }
    for (int i = 0; i < 2; ++i) {
        m.Place(m.Root(), "jump" + std::to_string(i), "Jump", 800, 100.0 + 50 * i);
    }
    // The hook must run before the tiles are placed, so that its clips lie below them. Otherwise a
    // tile snapped onto such a clip could not be pressed again at that spot.
    if (underTiles) {
        underTiles(m);
    }
    for (int i = 0; i <= kTiles; ++i) {
        m.Place(m.Root(), "btn" + std::to_string(i), "Tile", TileAt(i).x, TileAt(i).y);
    }
    return m;
}

// One drag. dx shifts the release sideways from the area's centre, and Play ignores it when area
// is -1.
struct Move {
    int tile;
    int area;  // -1: nowhere
    double dx = 0;
};

std::string AreaText(const rt::ClipPtr& root, int i) {
    return root->childByName("area" + std::to_string(i))->childByName("txt")->text();
}

// The game is not a member because the tests need different classes, keys and labels. Tile() looks
// in root, so a test that loads its own world has to assign root as well.
class FillNum : public ::testing::Test {
  protected:
    void SetUp() override { root = world.Load(NumberScreen()); }
    rt::ClipPtr Tile(int i) { return root->childByName("btn" + std::to_string(i)); }
    void Play(const std::vector<Move>& moves) {
        for (const Move& mv : moves) {
            // The press goes to where the tile is now, not to its home, so one list of moves can
            // take the same tile several times.
            const rt::ClipPtr t = Tile(mv.tile);
            const rt::Point to =
                mv.area < 0 ? kNowhere : rt::Point{AreaAt(mv.area).x + mv.dx, AreaAt(mv.area).y};
            world.Drag({t->x(), t->y()}, to);
        }
    }
    KitWorld world;
    rt::ClipPtr root;
};

TEST_F(FillNum, ConfigurationWritesLabelsAndKeepsHomes) {
    Drag_FillNum game;
    game.Init("btn", "area", Labels{7, "+", "二"}, Key{7, "+", "二"}, root);
    EXPECT_EQ(Tile(0)->childByName("txt")->text(), "7");
    EXPECT_EQ(Tile(1)->childByName("txt")->text(), "+");
    EXPECT_EQ(Tile(2)->childByName("txt")->text(), "二");
    // The assertion ends the test before the next line would dereference a null field.
    ASSERT_NE(Tile(2)->fields().get<rt::Point>("pos"), nullptr);
    EXPECT_EQ(*Tile(2)->fields().get<rt::Point>("pos"), TileAt(2));
    // The number of areas follows the key and not the labels: further down, one label with a key
    // of four entries asks for area3.
    ASSERT_EQ(game.Areas().size(), 3u);
    EXPECT_EQ(game.Areas()[2]->name(), "area2");
    EXPECT_EQ(AreaText(root, 0), "");  // only Check writes area texts
    // The tile past the count is inert.
    world.Drag(TileAt(3), AreaAt(0));
    // Three labels wire btn0 to btn2, so btn3 stays put although its name has the prefix.
    EXPECT_EQ(Tile(3)->x(), TileAt(3).x);
    EXPECT_FALSE(Tile(3)->fields().has("pos"));
}

TEST_F(FillNum, ChecksAndAreaTexts) {
    struct Case {
        const char* name;
        Labels labels;
        Key key;
        std::vector<Move> moves;
        bool verdict;
        // Needs kAreas entries, because the loop below indexes it once for each area.
        std::vector<std::string> texts;
    };
    // Keys compare as text, so the label "07" fails against 7. For covering without a snap, the
    // tile released at x 120 spans 95 to 145 and so includes the registration point at 100, while
    // the pointer is past the area's edge at 115. Where tiles 2 and 0 both cover area 0, the text
    // is "7" from tile 2, although tile 0 was dropped later.
    const Case cases[] = {
        {"all placed", {1, 2, 3}, {1, 2, 3}, {{0, 0}, {1, 1}, {2, 2}}, true, {"1", "2", "3"}},
        {"order matters", {1, 2, 3}, {1, 2, 3}, {{1, 0}, {0, 1}, {2, 2}}, false, {"2", "1", "3"}},
        {"empty area fails, texts still all written",
         {1, 2, 3},
         {1, 2, 3},
         {{0, 0}, {2, 2}},
         false,
         {"1", "", "3"}},
        {"higher index wins, dropped first",
         {5, 6, 7},
         {7, "", ""},
         {{2, 0}, {0, 0}},
         true,
         {"7", "", ""}},
        {"7 is \"7\", \"07\" is not 7",
         {"7", 8, "07"},
         {7, "8", 7},
         {{0, 0}, {1, 1}, {2, 2}},
         false,
         {"7", "8", "07"}},
        {"covering without snapping counts",
         {4, 5, 6},
         {4, "", ""},
         {{0, 0, 20}},
         true,
         {"4", "", ""}},
        {"equal labels are interchangeable",
         {9, 9, 1},
         {9, 1, 9},
         {{1, 0}, {2, 1}, {0, 2}},
         true,
         {"9", "1", "9"}},
        {"a list entry never matches",
         {1, 2, 3},
         {{1}, 2, 3},
         {{0, 0}, {1, 1}, {2, 2}},
         false,
         {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitWorld w;
        // Points Tile() and AreaText at this case's own screen, so no tile position or text
        // carries over from the case before.
        root = w.Load(NumberScreen());
        Drag_FillNum game;
        game.Init("btn", "area", c.labels, c.key, root);
        // Unlike Play, this loop does not treat -1 specially, so the moves of these cases must
        // name real areas.
        for (const Move& mv : c.moves) {
            const rt::ClipPtr t = Tile(mv.tile);
            w.Drag({t->x(), t->y()}, {AreaAt(mv.area).x + mv.dx, AreaAt(mv.area).y});
        }
        // Drops the lines logged so far, so that the count after Check covers that one call.
        w.TakeTrace();
        EXPECT_EQ(game.Check(), c.verdict);
        for (int i = 0; i < kAreas; ++i) {
            EXPECT_EQ(AreaText(root, i), c.texts[i]) << "area" << i;
        }
        // A failing check names what it compared, in one line.
        EXPECT_EQ(w.TakeTrace().size(), c.verdict ? 0u : 1u);
    }
}

TEST_F(FillNum, SnapDropOutsideAndRestart) {
    Drag_FillNum game;
    game.Init("btn", "area", Labels{1, 2, 3}, Key{1, 2, 3}, root);
    // Released inside an area's box: snapped exactly onto its registration point.
    world.Drag(TileAt(0), {AreaAt(1).x + 7.25, AreaAt(1).y - 3.5});
    // The release at (257.25, 96.5) lies in the box from 235 to 265 and 85 to 115, so the tile
    // ends at (250, 100).
    EXPECT_EQ(Tile(0)->x(), AreaAt(1).x);
    EXPECT_EQ(Tile(0)->y(), AreaAt(1).y);
    // Nowhere: stays where released, does not go home.
    world.Drag(TileAt(1), kNowhere);
    EXPECT_EQ(Tile(1)->x(), kNowhere.x);
    EXPECT_EQ(Tile(1)->y(), kNowhere.y);
    // A snapped tile can be taken off again.
    world.Drag(AreaAt(1), {AreaAt(0).x, AreaAt(0).y});
    EXPECT_EQ(Tile(0)->x(), AreaAt(0).x);
    // Areas 1 and 2 are empty, so the check fails, but it still writes "1" to area 0. The
    // assertion after Restart relies on that text.
    EXPECT_FALSE(game.Check());
    EXPECT_EQ(AreaText(root, 0), "1");
    game.Restart();
    for (int i = 0; i < kTiles; ++i) {
        EXPECT_EQ(Tile(i)->x(), TileAt(i).x);
        EXPECT_EQ(Tile(i)->y(), TileAt(i).y);
    }
    // Restart leaves the texts of the last check.
    EXPECT_EQ(AreaText(root, 0), "1");
    // A reset right after another changes nothing.
    game.Restart();
    EXPECT_EQ(Tile(0)->x(), TileAt(0).x);
}

TEST_F(FillNum, AlternativeKeysAreForOneCheck) {
    Drag_FillNum game;
    game.Init("btn", "area", Labels{1, 2, 3}, Key{1, 2, 3}, root);
    // Leaves the texts "3", "2", "1", which match the stored key at area 1 alone.
    Play({{2, 0}, {1, 1}, {0, 2}});
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(game.Check(Key{3, 2, 1}));
    EXPECT_TRUE(game.Check(Key{"3", "2", "1"}));
    EXPECT_FALSE(game.Check());  // the stored key again
    world.TakeTrace();
    // A short alternative key: the area without an entry fails.
    EXPECT_FALSE(game.Check(Key{3, 2}));
    const auto trace = world.TakeTrace();
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_NE(trace[0].find("area2"), std::string::npos) << trace[0];
    // A longer one: the extra entries are not consulted.
    EXPECT_TRUE(game.Check(Key{3, 2, 1, 99}));
}

TEST_F(FillNum, TransformOption) {
    const ModuleBuilder m = NumberScreen(
        [](ModuleBuilder& b) { b.Place(b.Root(), "slot0", "Area", 500, 250, 30, 1.5, 1.5); });
    KitWorld w;
    root = w.Load(m);
    Drag_FillNum game;
    game.Init("btn", "slot", Labels{1, 2}, Key{1}, root, true);
    const rt::ClipPtr tile = Tile(0);
    // A copy taken before the first drag. Restart must bring back exactly this matrix, scale
    // included, though a drop outside keeps the area's scale.
    const rt::Matrix home = tile->matrix();
    ASSERT_NE(tile->fields().get<rt::Matrix>("trans"), nullptr);
    w.Drag(TileAt(0), {500, 250});
    const rt::ClipPtr slot = root->childByName("slot0");
    EXPECT_EQ(tile->matrix(), slot->matrix());
    EXPECT_TRUE(game.Check());
    // Taken off and dropped nowhere: home angle, the area's scale kept, position as released.
    w.Drag({500, 250}, kNowhere);
    EXPECT_NEAR(tile->rotation(), 0, 1e-9);
    EXPECT_NEAR(tile->scaleX(), 1.5, 1e-9);
    EXPECT_EQ(tile->x(), kNowhere.x);
    game.Restart();
    EXPECT_EQ(tile->matrix(), home);
}

TEST_F(FillNum, BadConfigurationNeverCrashes) {
    {
        // An area without its txt stops the configuration.
        ModuleBuilder m = NumberScreen();
        m.Item("Bare", {-15, -15, 30, 30}).Place(m.Root(), "bare0", "Bare", 600, 100);
        KitWorld w;
        const rt::ClipPtr r = w.Load(m);
        Drag_FillNum game;
        EXPECT_THROW(game.Init("btn", "bare", Labels{1}, Key{1}, r), Korvane::MissingClip);
        // Drained before Restart, so the exact comparison below also demands that Restart logs
        // nothing on a game whose configuration failed.
        w.TakeTrace();
        game.Restart();
        EXPECT_FALSE(game.Check());
        EXPECT_EQ(w.TakeTrace(), std::vector<std::string>{"Drag_FillNum: not configured"});
        // Nothing was wired before the throw.
        w.Drag(TileAt(0), AreaAt(0));
        EXPECT_EQ(r->childByName("btn0")->x(), TileAt(0).x);
    }
    {
        // More areas than the art has.
        Drag_FillNum game;
        // Caught by hand rather than with EXPECT_THROW, because the name carried by the exception
        // is checked too.
        try {
            game.Init("btn", "area", Labels{1}, Key{1, 2, 3, 4}, root);
            FAIL();
        } catch (const Korvane::MissingClip& e) {
            EXPECT_EQ(e.clip(), "area3");
        }
    }
}

TEST_F(FillNum, IndicatorsShowTheNumberSnappedOntoTheirArea) {
    Drag_FillNum_AndJump game;
    // The list {1, 2} ties jump0 to area 1 and jump1 to area 2, leaving area 0 unwatched. A label
    // n shows as frame n + 1: 5 gives frame 6 and 3 gives frame 4. The "" in the key is met by
    // area 0 staying empty.
    game.Init("btn", "area", "jump", Labels{5, "x", 3}, Key{"", 5, 3}, std::vector<int>{1, 2},
              root);
    const rt::ClipPtr jump0 = root->childByName("jump0");
    const rt::ClipPtr jump1 = root->childByName("jump1");
    EXPECT_EQ(jump0->currentFrame(), 1);
    world.Drag(TileAt(0), AreaAt(1));
    EXPECT_EQ(jump0->currentFrame(), 6);
    world.Drag(TileAt(2), AreaAt(2));
    EXPECT_EQ(jump1->currentFrame(), 4);
    EXPECT_TRUE(game.Check());
    // A label that is no whole number counts as 0.
    world.Drag(TileAt(1), AreaAt(2));
    // Tile 2 still lies on area 2, yet the indicator follows the latest drop: "x" counts as 0,
    // hence frame 1.
    EXPECT_EQ(jump1->currentFrame(), 1);
    // Taken off again: the indicator keeps its frame; an unwatched area changes none.
    world.Drag(AreaAt(1), AreaAt(0));
    EXPECT_EQ(jump0->currentFrame(), 6);
    EXPECT_EQ(jump1->currentFrame(), 1);
    // Area 0 now holds "5" where the key wants "", and area 1 has lost its 5.
    EXPECT_FALSE(game.Check());
    EXPECT_EQ(AreaText(root, 0), "5");
    game.Restart();
    EXPECT_EQ(jump0->currentFrame(), 1);
    EXPECT_EQ(root->childByName("btn0")->x(), TileAt(0).x);
    ASSERT_EQ(game.Areas().size(), 3u);
}

TEST_F(FillNum, MissingIndicatorLeavesTheTilesDead) {
    Drag_FillNum_AndJump game;
    EXPECT_THROW(
        game.Init("btn", "area", "jump", Labels{5, 6}, Key{5}, std::vector<int>{0, 1, 2}, root),
        Korvane::MissingClip);
    // Three watched areas need jump2, which the screen does not have. The throw comes before the
    // tiles are wired, so this drag moves nothing.
    world.Drag(TileAt(0), AreaAt(0));
    EXPECT_EQ(root->childByName("btn0")->x(), TileAt(0).x);
    EXPECT_FALSE(game.Check());
}

}  // namespace
