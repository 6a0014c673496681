// Drag_Free_Copy, Drag_Free_CopyInHost and the copy panel Drag_Free_Copy_Tanmi3, through the
// stage's pointer routing.

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "Korvane/Games/Drag_Free_Copy.h"
#include "Korvane/Games/Drag_Free_CopyInHost.h"
#include "Korvane/Games/Drag_Free_Copy_Tanmi3.h"
#include "Korvane/MissingClip.h"

namespace {

using kittest::KitWorld;
using kittest::ModuleBuilder;
using Korvane::Games::Drag_Free_Copy;
using Korvane::Games::Drag_Free_Copy_Tanmi3;
using Korvane::Games::Drag_Free_CopyInHost;
using Korvane::Games::Labels;

// Items are at most 40 wide and 80 apart, so a press at ItemAt(i) meets item i, provided no copy
// was left there: the host lies on top and a copy would take the press.
rt::Point ItemAt(int i) {
    return {100.0 + 80 * i, 400};
}
// Both spots keep copies out of the way. A card at scale 3 dropped on kFree spans 440 to 560 by 90
// to 210, which reaches neither the palette at y 380 nor the rotate button.
constexpr rt::Point kRotate{900, 700};
constexpr rt::Point kFree{500, 150};

// btnA0 is a labelled card, btnA1 a picture at half scale, btnA2 a picture without a limit.
ModuleBuilder FreeScreen(bool withHost = true, bool withRotate = true) {
    ModuleBuilder m("game1");
    // Card has a txt child and Pic has none, so giving a label to btnA1 or btnA2 stops the
    // configuration.
    m.Item("Card", {-20, -20, 40, 40}, true).Item("Pic", {-20, -20, 40, 40});
    m.Item("Button", {-30, -15, 60, 30});
    m.Symbol("Host");
    m.Place(m.Root(), "btnA0", "Card", ItemAt(0).x, ItemAt(0).y);
    m.Place(m.Root(), "btnA1", "Pic", ItemAt(1).x, ItemAt(1).y, 0, 0.5, 0.5);
    m.Place(m.Root(), "btnA2", "Pic", ItemAt(2).x, ItemAt(2).y);
    if (withRotate) {
        m.Place(m.Root(), "btnRotate", "Button", kRotate.x, kRotate.y);
    }
    if (withHost) {
        // Placed last and at the origin: copies lie above the palette, and their coordinates in
        // the host equal those in root, which lets the tests compare them with pointer positions.
        m.Place(m.Root(), "host", "Host", 0, 0);
    }
    return m;
}

class FreeCopies : public ::testing::Test {
  protected:
    void SetUp() override {
        root = world.Load(FreeScreen());
        host = root->childByName("host");
    }
    void Configure(bool setTop = false, bool scales = true) {
        // The lists may be shorter than the count of 3. btnA2 gets no limit and therefore makes no
        // copies, and the single label goes to btnA0, the one item with a txt.
        game.InitGame(3, "btnA", {2, 1}, root,
                      scales ? std::optional<std::vector<double>>({3, 1.5}) : std::nullopt, 45,
                      Labels{"A"}, setTop);
    }
    rt::ClipPtr Item(int i) { return root->childByName("btnA" + std::to_string(i)); }
    // Presses item i, drags and releases at the target. A refused press leaves the list of copies
    // unchanged, so comparing its size tells a new copy from an older one; null means that none
    // was made.
    rt::ClipPtr Stamp(int i, rt::Point to) {
        const std::size_t before = game.AddedBtns().size();
        world.Drag(ItemAt(i), to);
        return game.AddedBtns().size() > before ? game.AddedBtns().back() : nullptr;
    }
    KitWorld world;
    rt::ClipPtr root, host;
    Drag_Free_Copy game;
};

TEST_F(FreeCopies, ConfigurationAndCopyScales) {
    Configure();
    EXPECT_EQ(Item(0)->childByName("txt")->text(), "A");
    EXPECT_EQ(*Item(0)->fields().get<double>("scaleValue"), 3);
    EXPECT_EQ(*Item(1)->fields().get<double>("scaleValue"), 1.5);
    // The item's own scale is kept apart from scaleValue, the scale for its copies. Restart has to
    // bring the item back to 0.5, not to 1.5.
    EXPECT_EQ(*Item(1)->fields().get<double>("oriScaleX"), 0.5);
    EXPECT_EQ(*Item(1)->fields().get<rt::Point>("pos"), ItemAt(1));
    ASSERT_EQ(game.Btns().size(), 3u);

    const rt::ClipPtr card = Stamp(0, kFree);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parent(), host.get());
    EXPECT_DOUBLE_EQ(card->scaleX(), 3);
    EXPECT_DOUBLE_EQ(card->scaleY(), 3);
    EXPECT_EQ(card->childByName("txt")->text(), "A");
    // Released 150 to the right, at 620 to 680, so that it does not touch the card, which ends at
    // 560.
    const rt::ClipPtr pic = Stamp(1, {kFree.x + 150, kFree.y});
    EXPECT_DOUBLE_EQ(pic->scaleX(), 1.5);  // absolute, not the item's 0.5
    // No snap: copies stay where they are released.
    EXPECT_EQ(card->x(), kFree.x);
    EXPECT_EQ(pic->x(), kFree.x + 150);
    EXPECT_EQ(game.CrtBtn(), pic);
    EXPECT_EQ(game.AddedBtns(), (std::vector<rt::ClipPtr>{card, pic}));
}

TEST_F(FreeCopies, WithoutScalesEveryCopyHasScaleOne) {
    Configure(false, false);
    EXPECT_DOUBLE_EQ(Stamp(0, kFree)->scaleX(), 1);
    // btnA1 itself stands at 0.5, so a 1 here shows that the copy does not take over the item's
    // scale.
    EXPECT_DOUBLE_EQ(Stamp(1, kFree)->scaleX(), 1);
}

TEST_F(FreeCopies, LimitsAndTheRotateButton) {
    Configure();
    world.Click(kRotate);  // no current piece yet: nothing happens
    // Press, move and release are separate calls here because the item must already be hidden
    // before the pointer moves.
    world.Press(ItemAt(1));
    EXPECT_FALSE(Item(1)->visible());  // its one copy: hidden at once
    world.Move(kFree);
    world.Release(kFree);
    const rt::ClipPtr pic = game.CrtBtn();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(Stamp(2, kFree), nullptr);  // no limit given: no copy
    EXPECT_TRUE(Item(2)->visible());
    world.Click(kRotate);
    EXPECT_DOUBLE_EQ(pic->rotation(), 45);
    // With the click above this makes five steps of 45, or 225, which reads as 225 - 360 = -135.
    for (int i = 0; i < 4; ++i) {
        world.Click(kRotate);
    }
    EXPECT_NEAR(pic->rotation(), -135, 1e-9);  // 225 kept within -180..180
    // Another copy released becomes the one the button turns.
    const rt::ClipPtr card = Stamp(0, {kFree.x - 200, kFree.y});
    world.Click(kRotate);
    EXPECT_DOUBLE_EQ(card->rotation(), 45);
    EXPECT_NEAR(pic->rotation(), -135, 1e-9);
    game.Restart();
    world.Click(kRotate);  // nothing current after a reset
    EXPECT_EQ(game.CrtBtn(), nullptr);
}

TEST_F(FreeCopies, SetTopOption) {
    for (const bool setTop : {false, true}) {
        SCOPED_TRACE(setTop ? "set top" : "keep order");
        KitWorld w;
        root = w.Load(FreeScreen());
        host = root->childByName("host");
        Drag_Free_Copy g;
        // Neither scales nor labels are given. The limit of 2 lets btnA0 make both copies, which
        // are dropped 200 apart so that each can be pressed by itself.
        g.InitGame(3, "btnA", {2, 1}, root, std::nullopt, -1, std::nullopt, setTop);
        w.Drag(ItemAt(0), {200, 150});
        w.Drag(ItemAt(0), {400, 150});
        const rt::ClipPtr first = g.AddedBtns()[0];
        const rt::ClipPtr second = g.AddedBtns()[1];
        EXPECT_EQ(host->childIndex(*second), 0);  // made under the top child
        w.Drag({200, 150}, {200, 250});           // press the first copy again
        EXPECT_EQ(first->y(), 250);
        EXPECT_EQ(host->childIndex(*first), 1);
        EXPECT_EQ(g.CrtBtn(), first);
        w.Drag({400, 150}, {400, 300});
        // The second copy began under the first. Pressing it lifts it to index 1 with setTop on
        // and leaves it at 0 otherwise, whereas CrtBtn follows the released copy under either
        // setting.
        EXPECT_EQ(host->childIndex(*second), setTop ? 1 : 0);
    }
}

TEST_F(FreeCopies, RestartEmptiesTheHostAndRestoresThePalette) {
    Configure();
    Stamp(0, kFree);
    Stamp(1, kFree);
    // A child that the game did not make: Restart empties the whole host, not just its own copies.
    host->addChild(std::make_shared<rt::Clip>());
    Item(0)->setScaleX(2);
    Item(0)->setRotation(30);
    Item(0)->setY(10);
    // Clears earlier lines so that the comparison below sees what Restart logs and nothing else.
    world.TakeTrace();
    game.Restart();
    EXPECT_EQ(world.TakeTrace(), std::vector<std::string>{"restart Drag_Free_Copy"});
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_TRUE(game.AddedBtns().empty());
    EXPECT_EQ(game.CrtBtn(), nullptr);
    // It was hidden by its one permitted copy, so Restart has to show it again as well as reset
    // its count.
    EXPECT_TRUE(Item(1)->visible());
    EXPECT_DOUBLE_EQ(Item(0)->scaleX(), 1);
    EXPECT_DOUBLE_EQ(Item(1)->scaleX(), 0.5);
    EXPECT_EQ(Item(0)->rotation(), 0);
    EXPECT_EQ(Item(0)->y(), ItemAt(0).y);
    EXPECT_NE(Stamp(1, kFree), nullptr);  // count back to 0
}

TEST(FreeCopyConfig, MissingClipsStopConfiguration) {
    struct Case {
        const char* name;
        bool host;
        Labels labels;
        int count;
        // The name the exception must carry: the host itself, the txt child that btnA1 lacks for
        // the label "B", or the fourth item, which the screen does not place.
        std::string missing;
    };
    const Case cases[] = {
        {"no copy host", false, {}, 3, "host"},
        {"a labelled picture without txt", true, {"A", "B"}, 3, "txt"},
        {"more items than placed", true, {}, 4, "btnA3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitWorld world;
        // The rotate button is left out in each case. It is optional, so it must never be the clip
        // reported as missing.
        const rt::ClipPtr root = world.Load(FreeScreen(c.host, false));
        Drag_Free_Copy game;
        try {
            game.InitGame(c.count, "btnA", {5, 5, 5}, root, std::nullopt, -1, c.labels);
            FAIL();
        } catch (const Korvane::MissingClip& e) {
            EXPECT_EQ(e.clip(), c.missing);
        }
        game.Restart();
        // Even where btnA0 is present and complete, a failed configuration must leave it dead.
        world.Drag(ItemAt(0), kFree);
        EXPECT_TRUE(game.AddedBtns().empty());
    }
}

TEST(FreeCopyConfig, NoRotateButtonIsFine) {
    KitWorld world;
    const rt::ClipPtr root = world.Load(FreeScreen(true, false));
    Drag_Free_Copy game;
    game.InitGame(1, "btnA", {1}, root, std::nullopt, 90);
    world.Drag(ItemAt(0), kFree);
    world.Click(kRotate);
    // The step of 90 is set, but there is no button at kRotate to click, so the current copy keeps
    // its angle.
    EXPECT_EQ(game.CrtBtn()->rotation(), 0);
}

// The copy panel: panelHost at (700, 0) holding bg (200 x 1000) and two palette items,
// mcCover 600 high below it, host on top of everything.
constexpr double kPanelX = 700;
// The button spans 470 to 530 by 725 to 755, left of the panel at 700, so the panel cannot cover
// it at any scroll position.
constexpr rt::Point kMenuButton{500, 740};

ModuleBuilder PanelScreen(bool withCover = true) {
    ModuleBuilder m("tanmi2");
    m.Item("Pic", {-20, -20, 40, 40}).Item("Button", {-30, -15, 60, 30});
    m.Item("Bg", {0, 0, 200, 1000}).Item("Cover", {0, 0, 200, 600}).Item("Menu", {0, 0, 50, 50});
    m.Symbol("Panel");
    m.Symbol("Host");
    m.Place("Panel", "bg", "Bg", 0, 0);
    m.Place("Panel", "btnB0", "Pic", 50, 100);
    // Positions are local to the panel. At scale 2 the item is 80 wide and high, so with the panel
    // unscrolled it covers 710 to 790 by 360 to 440 on the stage.
    m.Place("Panel", "btnB1", "Pic", 50, 400, 0, 2, 2);
    if (withCover) {
        m.Place(m.Root(), "mcCover", "Cover", kPanelX, 0);
    }
    m.Place(m.Root(), "panelHost", "Panel", kPanelX, 0);
    m.Place(m.Root(), "menu", "Menu", 600, 0);
    m.Place(m.Root(), "btnMenu", "Button", kMenuButton.x, kMenuButton.y);
    // On top of the panel and at the origin, so a copy dragged out of the panel is placed in stage
    // coordinates.
    m.Place(m.Root(), "host", "Host", 0, 0);
    return m;
}

TEST(CopyInHostTest, ItemsInThePanelCopyUnderThePointer) {
    KitWorld world;
    const rt::ClipPtr root = world.Load(PanelScreen());
    Drag_Free_CopyInHost game;
    game.InitGame(2, "btnB", {1, 3}, root, std::vector<double>{1, 0.75});
    const rt::ClipPtr host = root->childByName("host");
    // Pressed 3 right of and 2 above the item's centre, at (753, 398), so that a copy placed on
    // the item's centre could not pass for one placed at the pointer.
    const rt::Point item1{kPanelX + 50 + 3, 400 - 2};
    world.Press(item1);
    ASSERT_EQ(game.AddedBtns().size(), 1u);
    const rt::ClipPtr copy = game.AddedBtns()[0];
    EXPECT_EQ(copy->parent(), host.get());
    EXPECT_EQ(copy->x(), item1.x);  // at the pointer, never at the item's (50, 400)
    EXPECT_EQ(copy->y(), item1.y);
    EXPECT_DOUBLE_EQ(copy->scaleX(), 0.75);
    world.Move({300, 300});
    world.Release({300, 300});
    EXPECT_EQ(copy->x(), 300);
    EXPECT_EQ(game.CrtBtn(), copy);
    world.TakeTrace();
    game.Restart();
    // The line carries the name Drag_Free_Copy, although the game is a Drag_Free_CopyInHost.
    EXPECT_EQ(world.TakeTrace(), std::vector<std::string>{"restart Drag_Free_Copy"});
    EXPECT_EQ(host->numChildren(), 0u);
    EXPECT_EQ(game.Btns()[1]->scaleX(), 2);
}

class CopyPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        root = world.Load(PanelScreen());
        panel = root->childByName("panelHost");
        menu = root->childByName("menu");
        // Configuration hides the panel and the menu, so a test has to click the menu button
        // before it can reach the items or the background.
        game.InitGame(2, "btnB", {1, 1}, root);
    }
    KitWorld world;
    rt::ClipPtr root, panel, menu;
    Drag_Free_Copy_Tanmi3 game;
};

TEST_F(CopyPanel, MenuButtonTogglesPanelAndMenuRestartHidesThem) {
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(menu->visible());
    world.Click(kMenuButton);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(menu->visible());
    world.Click(kMenuButton);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(menu->visible());
    world.Click(kMenuButton);
    world.Drag({kPanelX + 50, 100}, {300, 300});  // a copy out of the open panel
    EXPECT_EQ(root->childByName("host")->numChildren(), 1u);
    // The third click left the panel open, so this reset starts from the visible state and must
    // close the panel and the menu as well as empty the host.
    game.Restart();
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(menu->visible());
    EXPECT_EQ(root->childByName("host")->numChildren(), 0u);
}

TEST_F(CopyPanel, ScrollingByTheBackgroundStaysInItsBounds) {
    world.Click(kMenuButton);
    // T = 600 - 1000 = -400: y within [-400, 0]; x within [700, 701].
    world.Press({kPanelX + 150, 300});
    // The pointer moved by (40, -200): y follows in full, while x would be 740 and is held at 701.
    world.Move({kPanelX + 150 + 40, 100});
    EXPECT_EQ(panel->y(), -200);
    EXPECT_EQ(panel->x(), kPanelX + 1);
    world.Move({kPanelX + 150, -150});  // would be -450; the pointer stays over bg
    EXPECT_EQ(panel->y(), -400);
    world.Move({kPanelX + 100, 200});
    // Offsets count from the press, not from the limit just reached: 200 - 300 gives -100, and x
    // would be 650 but is held at 700.
    EXPECT_EQ(panel->y(), -100);
    EXPECT_EQ(panel->x(), kPanelX);
    world.Release({kPanelX + 100, 200});
    EXPECT_EQ(world.Runtime().dragged(), nullptr);
    world.Move({kPanelX + 100, 400});
    EXPECT_EQ(panel->y(), -100);
    // Scrolling keeps its place over a reset.
    game.Restart();
    EXPECT_EQ(panel->y(), -100);
}

TEST_F(CopyPanel, LeavingTheBackgroundStopsTheScroll) {
    world.Click(kMenuButton);
    // Pressed at the panel's local (50, 300); the panel is at its lowest already, so moving
    // down slides the pointer over btnB1 (local (50, 400), 80 high) and off bg.
    world.Press({kPanelX + 50, 300});
    world.Move({kPanelX + 50, 340});
    // The pointer moved 40 down, but 0 is the upper limit of y, so the panel stays while the drag
    // goes on.
    EXPECT_EQ(panel->y(), 0);
    EXPECT_EQ(world.Runtime().dragged(), panel.get());
    world.Move({kPanelX + 50, 370});
    // The item begins at y 360, so at 370 the pointer has left bg and the scroll ends with the
    // button still down.
    EXPECT_EQ(world.Runtime().dragged(), nullptr);
    world.Move({kPanelX + 50, 100});
    // A scroll still running would have put the panel at 100 - 300 = -200.
    EXPECT_EQ(panel->y(), 0);
    world.Release({kPanelX + 50, 100});
}

TEST(PanelConfig, MissingPanelClipStopsBeforeThePaletteLives) {
    KitWorld world;
    const rt::ClipPtr root = world.Load(PanelScreen(false));
    Drag_Free_Copy_Tanmi3 game;
    try {
        game.InitGame(2, "btnB", {1, 1}, root);
        FAIL();
    } catch (const Korvane::MissingClip& e) {
        EXPECT_EQ(e.clip(), "mcCover");
    }
    // The panel was never hidden, so btnB0 lies in reach at (750, 100), but a press on it makes no
    // copy.
    world.Drag({kPanelX + 50, 100}, {300, 300});
    EXPECT_EQ(root->childByName("host")->numChildren(), 0u);
    game.Restart();
    // After a failed configuration, Restart leaves the panel as it was placed, whereas in a
    // configured game it hides it.
    EXPECT_TRUE(root->childByName("panelHost")->visible());
}

}  // namespace
