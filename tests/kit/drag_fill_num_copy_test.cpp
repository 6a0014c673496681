// Drag_FillNumCopy through the stage's pointer routing.

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "Korvane/Games/Drag_FillNumCopy.h"
#include "Korvane/Games/DrawLine.h"
#include "Korvane/MissingClip.h"

namespace {

using kittest::KitWorld;
using kittest::ModuleBuilder;
using Korvane::Games::Drag_FillNumCopy;
using Korvane::Games::DrawLine;
using Korvane::Games::Key;
using Korvane::Games::Labels;

rt::Point AreaAt(int i) {
    return {100.0 + 100 * i, 100};
}
rt::Point ItemAt(int i) {
    return {100.0 + 80 * i, 400};
}
constexpr rt::Point kOther{600, 100};    // "xareaY": its name contains the prefix
constexpr rt::Point kCapital{700, 100};  // "Area9": it does not
constexpr rt::Point kNowhere{650, 600};

// Areas 30 wide below palette items and copies 40 wide; the copy host on top, at the origin.
ModuleBuilder CopyScreen(bool withHost = true) {
    ModuleBuilder m("game1");
    m.Item("Area", {-15, -15, 30, 30}, true).Item("Num", {-20, -20, 40, 40}, true);
    m.Symbol("Host");
    for (int i = 0; i < 4; ++i) {
        m.Place(m.Root(), "area" + std::to_string(i), "Area", AreaAt(i).x, AreaAt(i).y);
    }
    m.Place(m.Root(), "xareaY", "Area", kOther.x, kOther.y);
    m.Place(m.Root(), "Area9", "Area", kCapital.x, kCapital.y);
    for (int i = 0; i < 4; ++i) {
        m.Place(m.Root(), "btn" + std::to_string(i), "Num", ItemAt(i).x, ItemAt(i).y, 0,
                i == 1 ? 1.25 : 1, i == 1 ? 1.25 : 1);
    }
    if (withHost) {
        m.Place(m.Root(), "host", "Host", 0, 0);
    }
    return m;
}

class FillNumCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        root = world.Load(CopyScreen());
        host = root->childByName("host");
    }
    void Configure(Key key = Key{3, "+", -1, 5}) {
        // btn2 may make no copy, btn3 has no limit at all.
        game.Init("btn", "area", Labels{3, "+", 5, 7}, std::vector<int>{2, 3, 0}, key, root);
    }
    rt::ClipPtr Item(int i) { return root->childByName("btn" + std::to_string(i)); }
    // Press item i, drag the new copy to `to` and release it there.
    rt::ClipPtr Stamp(int i, rt::Point to) {
        const std::size_t before = game.AddedBtns().size();
        world.Drag(ItemAt(i), to);
        return game.AddedBtns().size() > before ? game.AddedBtns().back() : nullptr;
    }
    std::string AreaText(int i) {
        return root->childByName("area" + std::to_string(i))->childByName("txt")->text();
    }
    KitWorld world;
    rt::ClipPtr root, host;
    Drag_FillNumCopy game;
};

TEST_F(FillNumCopy, PressStampsALabelledCopyThatSnapsUnderThePointer) {
    Configure();
    EXPECT_EQ(Item(1)->childByName("txt")->text(), "+");
    world.Press(ItemAt(1));
    ASSERT_EQ(game.AddedBtns().size(), 1u);
    const rt::ClipPtr copy = game.AddedBtns()[0];
    EXPECT_EQ(copy->parent(), host.get());
    EXPECT_EQ(copy->name(), "");
    EXPECT_EQ(copy->symbolName(), "Num");
    EXPECT_EQ(copy->childByName("txt")->text(), "+");
    EXPECT_DOUBLE_EQ(copy->scaleX(), 1.25);  // the item's own scale
    EXPECT_EQ(world.Runtime().dragged(), copy.get());
    EXPECT_EQ(game.CrtBtn(), nullptr);  // current only from its release
    world.Move({AreaAt(2).x + 9, AreaAt(2).y - 4});
    EXPECT_EQ(copy->x(), AreaAt(2).x + 9);  // registration point on the pointer
    world.Release({AreaAt(2).x + 9, AreaAt(2).y - 4});
    EXPECT_EQ(copy->x(), AreaAt(2).x);
    EXPECT_EQ(copy->y(), AreaAt(2).y);
    EXPECT_EQ(game.CrtBtn(), copy);
    EXPECT_EQ(Item(1)->x(), ItemAt(1).x);  // the palette item never moves
}

TEST_F(FillNumCopy, LimitsHideTheItemAtTheLastCopy) {
    Configure();
    ASSERT_NE(Stamp(0, AreaAt(0)), nullptr);
    EXPECT_TRUE(Item(0)->visible());
    world.Press(ItemAt(0));
    EXPECT_FALSE(Item(0)->visible());  // hidden at the press that reaches the limit
    world.Move(AreaAt(1));
    world.Release(AreaAt(1));
    EXPECT_EQ(game.AddedBtns().back()->x(), AreaAt(1).x);  // still dragged and dropped
    EXPECT_EQ(Stamp(0, AreaAt(3)), nullptr);               // hidden: the press finds nothing there
    // A limit of 0 and a missing limit: no copy, the item stays.
    EXPECT_EQ(Stamp(2, AreaAt(3)), nullptr);
    EXPECT_EQ(Stamp(3, AreaAt(3)), nullptr);
    EXPECT_TRUE(Item(2)->visible());
    EXPECT_TRUE(Item(3)->visible());
    EXPECT_EQ(game.AddedBtns().size(), 2u);
}

TEST_F(FillNumCopy, ALinkLineOverAnAreaDoesNotBlockTheSnap) {
    Configure();
    DrawLine line;
    line.InitLine(12, 0xff0000, root);
    world.Move({AreaAt(1).x - 60, AreaAt(1).y});
    line.StartDraw();
    world.Move({AreaAt(1).x + 60, AreaAt(1).y});  // a thick line right across area1, on top
    line.StopLine();
    const rt::ClipPtr copy = Stamp(1, {AreaAt(1).x + 9, AreaAt(1).y - 4});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->x(), AreaAt(1).x);
    EXPECT_EQ(copy->y(), AreaAt(1).y);
}

TEST_F(FillNumCopy, DropRule) {
    struct Case {
        const char* name;
        rt::Point release;
        rt::Point expected;
    };
    const Case cases[] = {
        {"onto an area's drawing", {AreaAt(1).x - 12, AreaAt(1).y + 12}, AreaAt(1)},
        {"nowhere: stays", kNowhere, kNowhere},
        {"any clip whose name contains the prefix", {kOther.x + 5, kOther.y}, kOther},
        {"containment is case-sensitive",
         {kCapital.x + 5, kCapital.y},
         {kCapital.x + 5, kCapital.y}},
        {"beside an area's box: stays",
         {AreaAt(3).x + 18, AreaAt(3).y},
         {AreaAt(3).x + 18, AreaAt(3).y}},
    };
    Configure();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Restart();
        const rt::ClipPtr copy = Stamp(1, c.release);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->x(), c.expected.x);
        EXPECT_EQ(copy->y(), c.expected.y);
    }
    // Over another copy that lies on an area: the object under the pointer is that copy's.
    game.Restart();
    Stamp(0, AreaAt(0));
    const rt::ClipPtr second = Stamp(1, {AreaAt(0).x + 10, AreaAt(0).y});
    EXPECT_EQ(second->x(), AreaAt(0).x + 10);
}

TEST_F(FillNumCopy, CopiesDragAgainKeepingTheOffsetAndComeToTheTop) {
    Configure();
    const rt::ClipPtr a = Stamp(0, AreaAt(0));
    const rt::ClipPtr b = Stamp(1, kNowhere);
    // A new copy goes under the host's top child.
    EXPECT_GT(host->childIndex(*a), host->childIndex(*b));
    host->addChild(std::make_shared<rt::Clip>());  // someone else's child, on top
    world.Drag({AreaAt(0).x + 6, AreaAt(0).y + 6}, {kNowhere.x - 200, kNowhere.y});
    EXPECT_EQ(host->childIndex(*a), static_cast<int>(host->numChildren()) - 1);
    EXPECT_EQ(a->x(), kNowhere.x - 206);  // offset kept, no area under the pointer
    EXPECT_EQ(game.CrtBtn(), a);
    // Dragged back onto an area it snaps again.
    world.Drag({a->x(), a->y()}, AreaAt(3));
    EXPECT_EQ(a->x(), AreaAt(3).x);
}

TEST_F(FillNumCopy, Checks) {
    struct Place {
        int item;
        rt::Point at;
    };
    struct Case {
        const char* name;
        std::vector<Place> places;
        bool verdict;
        std::vector<std::string> texts;
    };
    Configure();
    const auto beside = [](int i) { return rt::Point{AreaAt(i).x + 18, AreaAt(i).y}; };
    const Case cases[] = {
        {"right", {{0, AreaAt(0)}, {1, AreaAt(1)}, {0, AreaAt(3)}}, false, {"3", "+", "", "3"}},
        {"blank area and 5", {{0, AreaAt(0)}, {1, AreaAt(1)}}, false, {"3", "+", "", ""}},
        {"blank area covered",
         {{0, AreaAt(0)}, {1, AreaAt(1)}, {1, AreaAt(2)}},
         false,
         {"3", "+", "+", ""}},
        {"covering without snapping counts",
         {{0, beside(0)}, {1, beside(1)}},
         false,
         {"3", "+", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Restart();
        for (const Place& p : c.places) {
            Stamp(p.item, p.at);
        }
        EXPECT_EQ(game.Check(), c.verdict);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(AreaText(i), c.texts[i]) << "area" << i;
        }
    }
    // With the stored key {3, "+", -1, 5} nothing above can pass (no 5 is copyable); an
    // alternative key can.
    game.Restart();
    Stamp(0, AreaAt(0));
    Stamp(1, AreaAt(1));
    Stamp(0, AreaAt(3));
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(game.Check(Key{3, "+", -1, "3"}));
    EXPECT_TRUE(game.Check(Key{"3", "+", -1, 3}));
    EXPECT_FALSE(game.Check(Key{3, "+", -1}));      // area3 has no entry
    EXPECT_TRUE(game.Check(Key{3, "+", "", 3}));    // the text "" equals an empty area's text
    EXPECT_FALSE(game.Check(Key{3, "+", "", -1}));  // -1: area3 must stay empty
    EXPECT_FALSE(game.Check());
}

TEST_F(FillNumCopy, LatestMadeCopyWinsWhateverLiesOnTop) {
    Configure(Key{"+"});
    const rt::ClipPtr first = Stamp(0, AreaAt(0));
    const rt::ClipPtr second = Stamp(1, AreaAt(0));
    ASSERT_EQ(second->x(), AreaAt(0).x);      // snapped: the first copy lay below, the area's txt..
    world.Click({AreaAt(0).x, AreaAt(0).y});  // .. and now the first comes to the top
    ASSERT_GT(host->childIndex(*first), host->childIndex(*second));
    EXPECT_TRUE(game.Check());
    EXPECT_EQ(AreaText(0), "+");
}

TEST_F(FillNumCopy, RestartRemovesCopiesAndRestoresThePalette) {
    Configure(Key{3});
    Stamp(0, AreaAt(0));
    Stamp(0, AreaAt(1));
    EXPECT_TRUE(game.Check());
    Item(2)->setRotation(40);
    Item(2)->setX(5);
    host->addChild(std::make_shared<rt::Clip>());
    game.Restart();
    EXPECT_EQ(host->numChildren(), 0u);  // every child of the host, whoever made it
    EXPECT_TRUE(game.AddedBtns().empty());
    EXPECT_EQ(game.CrtBtn(), nullptr);
    EXPECT_TRUE(Item(0)->visible());
    EXPECT_EQ(Item(2)->rotation(), 0);
    EXPECT_EQ(Item(2)->x(), ItemAt(2).x);
    EXPECT_EQ(AreaText(0), "3");              // area texts of the last check stay
    EXPECT_NE(Stamp(0, AreaAt(0)), nullptr);  // counts are back to 0
    EXPECT_NE(Stamp(0, AreaAt(0)), nullptr);
}

TEST_F(FillNumCopy, EmptyKeyAndCopiesTakenByAnotherReset) {
    Configure(Key{});
    EXPECT_TRUE(game.Areas().empty());
    EXPECT_TRUE(game.Check());
    Drag_FillNumCopy second;
    second.Init("btn", "area", Labels{3}, std::vector<int>{5}, Key{3}, root);
    Stamp(0, AreaAt(0));  // both mechanics listen on btn0: each makes its copy
    EXPECT_TRUE(second.Check());
    game.Restart();                // empties the shared host
    EXPECT_FALSE(second.Check());  // a copy no longer on the screen covers nothing
}

TEST(FillNumCopyConfig, MissingHostOrTxtStopsConfiguration) {
    KitWorld world;
    const rt::ClipPtr root = world.Load(CopyScreen(false));
    Drag_FillNumCopy game;
    try {
        game.Init("btn", "area", Labels{1}, std::vector<int>{1}, Key{1}, root);
        FAIL();
    } catch (const Korvane::MissingClip& e) {
        EXPECT_EQ(e.clip(), "host");
    }
    world.TakeTrace();
    game.Restart();
    EXPECT_FALSE(game.Check());
    EXPECT_EQ(world.TakeTrace().size(), 1u);
    world.Drag(ItemAt(0), AreaAt(0));  // nothing wired
    EXPECT_TRUE(game.AddedBtns().empty());
}

}  // namespace
