// The kit's shared part: answer-key entries, item names, the drag gesture and the colour gate.

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/ColorGate.h"
#include "Korvane/Games/DragGesture.h"
#include "Korvane/Games/HitTests.h"
#include "Korvane/Games/Items.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/MissingClip.h"

namespace {

using kittest::KitWorld;
using kittest::ModuleBuilder;
using Korvane::Games::AnswerKey;
using Korvane::Games::Key;
using Korvane::Games::KeyEntry;

TEST(KeyEntryTest, ComparesNumbersByTheirDecimalText) {
    struct Case {
        KeyEntry entry;
        std::string text;
        bool same;
    };
    // KeyEntry{7} with braces is a list of one, so it does not match the text "7"; a bare 7 does.
    // Equality is by spelling, not by value: 7 and "07" differ.
    const Case cases[] = {
        {7, "7", true},     {"7", "7", true},   {7, "07", false}, {-1, "-1", true},
        {"+", "+", true},   {7, "", false},     {"", "", true},   {KeyEntry{7}, "7", false},
        {110, "110", true}, {"二", "二", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry.sameText(c.text), c.same) << c.entry.describe() << " vs " << c.text;
    }
    EXPECT_EQ(KeyEntry(7), KeyEntry("7"));
    EXPECT_FALSE(KeyEntry(7) == KeyEntry("07"));
    EXPECT_FALSE(KeyEntry(7) == KeyEntry({7}));
}

TEST(KeyEntryTest, BracedEntriesAreLists) {
    const Key key{3, "+", {1, 2}, {}, {-2}};
    EXPECT_TRUE(key[0].is(3));
    // is() asks for a number, so the text "3" fails, although == treats a number and its decimal
    // text as equal.
    EXPECT_FALSE(KeyEntry("3").is(3));
    EXPECT_TRUE(key[2].isList());
    EXPECT_TRUE(key[3].isEmptyList());
    EXPECT_TRUE(key[4].listStartsWith(-2));
    EXPECT_FALSE(key[4].isNegative());
    EXPECT_EQ(key[0].list(), nullptr);
    EXPECT_EQ(key[2].text(), std::nullopt);
}

TEST(KeyEntryTest, ParseWholeNeverThrows) {
    EXPECT_EQ(KeyEntry::ParseWhole("12"), 12);
    EXPECT_EQ(KeyEntry::ParseWhole("-3"), -3);
    // Blanks, a doubled sign, trailing characters and 99999999999, which does not fit a 32-bit
    // int, all come back as nullopt.
    for (const char* bad : {"", "-", "x", "1x", " 1", "1 ", "--1", "99999999999", "1.5"}) {
        EXPECT_EQ(KeyEntry::ParseWhole(bad), std::nullopt) << bad;
    }
}

TEST(AnswerKeyTest, AlternativeKeyIsForOneCheckReplacementStays) {
    AnswerKey key(Key{1, 2});
    // The key of one entry serves this call alone; the next call without one sees the stored two
    // again.
    EXPECT_EQ(key.ForCheck(Key{5}).size(), 1u);
    EXPECT_EQ(key.ForCheck(std::nullopt).size(), 2u);
    key.Replace(Key{9, 9, 9});
    EXPECT_EQ(key.ForCheck(std::nullopt).size(), 3u);
    // With three entries index 3 is one past the end, and Entry answers with null instead of
    // reading there.
    EXPECT_EQ(AnswerKey::Entry(key.Stored(), 3), nullptr);
}

TEST(ItemsTest, NamesAreExactlyPrefixAndIndex) {
    using Korvane::Games::Items;
    EXPECT_EQ(Items::IndexOf("btn12", "btn"), 12);
    EXPECT_EQ(Items::IndexOf("btn0", "btn"), 0);
    // The index has to be written as it would be printed: "btn01" has a leading zero and is no
    // second name for btn1.
    for (const char* bad : {"btn", "btn01", "btn-1", "btnx", "xbtn1", "btn1a", "Btn1"}) {
        EXPECT_EQ(Items::IndexOf(bad, "btn"), std::nullopt) << bad;
    }
}

TEST(ItemsTest, MissingClipThrowsWithItsName) {
    KitWorld world;
    ModuleBuilder m("game1");
    m.Item("Tile", {-10, -10, 20, 20}).Place(m.Root(), "btn0", "Tile", 0, 0);
    // btn01 must not be taken for btn1: asking for two tiles below still fails at btn1.
    m.Place(m.Root(), "btn01", "Tile", 50, 0);
    const rt::ClipPtr root = world.Load(m);
    Korvane::Games::Items items;
    EXPECT_EQ(items.Family(root, "btn", 1).size(), 1u);
    try {
        items.Family(root, "btn", 2);
        FAIL() << "btn1 is not placed";
    } catch (const Korvane::MissingClip& missing) {
        EXPECT_EQ(missing.clip(), "btn1");
    }
    EXPECT_THROW(items.Find(nullptr, "host"), Korvane::MissingClip);
}

// The gesture through the runtime's input routing.
class Gesture : public ::testing::Test {
  protected:
    void SetUp() override {
        ModuleBuilder m("game1");
        m.Item("Area", {-20, -20, 40, 40}).Item("Tile", {-10, -10, 20, 20});
        m.Place(m.Root(), "area0", "Area", 300, 100);
        m.Place(m.Root(), "btn0", "Tile", 100, 100);
        root = world.Load(m);
        tile = root->childByName("btn0");
        area = root->childByName("area0");
    }
    KitWorld world;
    rt::ClipPtr root, tile, area;
};

TEST_F(Gesture, ReleaseListenerOnlyWhilePressedAndDropRunsOnce) {
    Korvane::Games::DragGesture gesture;
    int drops = 0;
    gesture.Attach(tile, [&](rt::Clip& piece) {
        ++drops;
        if (auto i = Korvane::Games::HitTests::FirstHolding({area}, piece)) {
            Korvane::Games::HitTests::SnapOnto(piece, *area);
        }
    });
    EXPECT_FALSE(tile->hasListener(rt::events::kMouseUp));
    // Pressed 3 right of and 2 above the registration point {100, 100}. At {305, 101} the tile
    // therefore stands at {302, 103} until the drop snaps it to {300, 100}.
    world.Press({103, 98});
    EXPECT_TRUE(tile->hasListener(rt::events::kMouseUp));
    EXPECT_TRUE(gesture.Pressed(*tile));
    // A second press before any release (a drag that lost its release) adds no listener.
    world.Press({103, 98});
    world.Move({305, 101});
    world.Release({305, 101});
    // There were two presses and one release: a listener added twice would have run the drop
    // twice.
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(tile->hasListener(rt::events::kMouseUp));
    EXPECT_EQ(world.Runtime().dragged(), nullptr);
    // Snapped: registration points coincide exactly.
    EXPECT_EQ(tile->x(), 300);
    EXPECT_EQ(tile->y(), 100);
    // The release is captured by the dragged piece even far from it.
    world.Press({300, 100});
    world.Move({600, 500});
    // The last move ended at {600, 500}, so the 900 and 700 below show that the position of the
    // release counts too. No area is there, so the drop leaves the piece unsnapped.
    world.Release({900, 700});
    EXPECT_EQ(drops, 2);
    EXPECT_EQ(tile->x(), 900);  // followed the pointer to the release, offset kept (0 here)
    EXPECT_EQ(tile->y(), 700);
}

TEST_F(Gesture, GestureGoesWithItsOwner) {
    {
        // The gesture's scope is shorter than the tile's life, so its destructor has to take the
        // press listener off a clip that lives on.
        Korvane::Games::DragGesture gesture;
        gesture.Attach(tile, [](rt::Clip&) {});
        EXPECT_TRUE(tile->hasListener(rt::events::kMouseDown));
    }
    EXPECT_FALSE(tile->hasListener(rt::events::kMouseDown));
    world.Drag({100, 100}, {200, 200});  // nothing listens: nothing moves
    EXPECT_EQ(tile->x(), 100);
}

TEST_F(Gesture, SharedGateOpensBothAtOneClickAndStaysOpen) {
    Korvane::Games::ColorGate a;
    Korvane::Games::ColorGate b;
    a.Attach(area);
    // Both gates listen to the same clip, and neither may keep the click from the other.
    b.Attach(area);
    EXPECT_FALSE(a.IsOpen());
    world.Click({100, 100});  // another clip
    EXPECT_FALSE(a.IsOpen());
    world.Click({300, 100});
    EXPECT_TRUE(a.IsOpen());
    EXPECT_TRUE(b.IsOpen());
    // Opening is one-way: a second click does not close the gate again.
    world.Click({300, 100});
    EXPECT_TRUE(a.IsOpen());
}

}  // namespace
