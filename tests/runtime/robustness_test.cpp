// Faults found by review: re-entrant tree changes during a tick, notifications while handlers
// reload, and arithmetic on extreme inputs.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "RuntimeFixture.h"

namespace {

using rt::ClipPtr;
using runtimetest::World;
using testsupport::ModuleBuilder;

TEST(Robustness, ComposeTakesHugeAndInfiniteRotations) {
    // 2^1000 quarter turns is a whole number of turns: no rotation, and no overflowing cast.
    const double turns = std::ldexp(90.0, 1000);
    EXPECT_EQ(rt::Matrix::compose(3, 4, turns, 2, 5), rt::Matrix::compose(3, 4, 0, 2, 5));
    EXPECT_EQ(rt::Matrix::compose(3, 4, -turns, 2, 5), rt::Matrix::compose(3, 4, 0, 2, 5));
    const rt::Matrix inf = rt::Matrix::compose(0, 0, std::numeric_limits<double>::infinity(), 1, 1);
    EXPECT_FALSE(std::isfinite(inf.a));  // no turn can be made of it; it must not crash
}

// A clip that brings its parent to the front of the grandparent when it joins the stage.
class BringsParentToFront : public rt::Clip {
  public:
    void constructed() override {
        addListener(rt::events::kAddedToStage, [this](rt::Event&) {
            rt::Clip* p = parent();
            if (p && p->parent()) {
                p->parent()->addChild(p->weak_from_this().lock());
            }
        });
    }
};

TEST(Robustness, ATimelineMovedDuringTheTickAdvancesOnce) {
    World w;
    w.runtime.classes().add("test.Front", [] { return std::make_shared<BringsParentToFront>(); });
    ModuleBuilder b;
    b.Box("Box", 10, 10);
    b.Box("Gem", 5, 5).className = "test.Front";
    rt::SymbolData& seq = b.Symbol("Seq", 5);
    seq.children.push_back(testsupport::Instance("gem", "Gem", 2, 5));
    rt::SymbolData& root = b.Symbol("Root");
    root.children.push_back(testsupport::Instance("a", "Seq", 1, 1));
    root.children.push_back(testsupport::Instance("b", "Box", 1, 1));
    ClipPtr r = w.make(b, "Root");
    w.runtime.stage().addChild(r);
    ClipPtr a = r->childByName("a");
    ASSERT_TRUE(a);
    w.runtime.tick();  // made this tick: stays on frame 1
    EXPECT_EQ(a->currentFrame(), 1);
    w.runtime.tick();  // frame 2 places the gem, which moves `a` above `b`
    EXPECT_EQ(r->childIndex(*a), 1);
    EXPECT_EQ(a->currentFrame(), 2);
    w.runtime.tick();
    EXPECT_EQ(a->currentFrame(), 3);
}

TEST(Robustness, UnloadNamesTheModuleItUnloaded) {
    World w(std::filesystem::path(VOLUME8_TEST_DATA) / "loader/assets");
    auto loader = std::make_shared<rt::Loader>(w.runtime);
    w.runtime.stage().addChild(loader);
    loader->load("Volume8/menu.json");
    w.runtime.tick();
    ASSERT_TRUE(loader->loaded());
    // The content's own handler starts the next load while it is being taken down.
    rt::Loader* l = loader.get();
    loader->content()->addListener(rt::events::kRemovedFromStage,
                                   [l](rt::Event&) { l->load("Volume8/screen.json"); });
    w.host.log.clear();
    loader->unload();
    EXPECT_EQ(w.host.log, (std::vector<std::string>{"loadStarted Volume8/screen.json",
                                                    "unloaded Volume8/menu.json"}));
    w.runtime.tick();
    ASSERT_TRUE(loader->loaded());
    EXPECT_EQ(loader->url(), "Volume8/screen.json");
}

TEST(Robustness, AClipThatRemovesItselfInItsScriptSkipsNoSiblingScript) {
    World w;
    ModuleBuilder b;
    b.Box("Fx", 10, 10, 2);
    b.Box("Count", 10, 10, 3);
    rt::SymbolData& root = b.Symbol("Root");
    root.children.push_back(testsupport::Instance("fx", "Fx", 1, 1));
    root.children.push_back(testsupport::Instance("count", "Count", 1, 1));
    ClipPtr r = w.make(b, "Root");
    w.runtime.stage().addChild(r);
    ClipPtr fx = r->childByName("fx");
    ClipPtr count = r->childByName("count");
    ASSERT_TRUE(fx && count);
    rt::Clip* self = fx.get();
    fx->setFrameScript(2, [self] { self->parent()->removeChild(*self); });
    std::vector<int> seen;
    rt::Clip* c = count.get();
    for (int frame = 1; frame <= 3; ++frame) {
        count->setFrameScript(frame, [c, &seen] { seen.push_back(c->currentFrame()); });
    }
    w.runtime.tick();
    w.runtime.tick();  // both enter frame 2; the effect takes itself away first
    EXPECT_FALSE(fx->parent());
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    w.runtime.tick();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(Robustness, AClipMovedOffStageWhileItsParentIsEmptiedLeavesTheStage) {
    World w;
    auto parent = World::plain("parent");
    auto a = World::plain("a");
    auto b = World::plain("b");
    auto holder = World::plain("holder");  // not on the stage
    parent->addChild(a);
    parent->addChild(b);
    w.runtime.stage().addChild(parent);
    std::vector<std::string> heard;
    rt::Clip* h = holder.get();
    rt::Clip* bRaw = b.get();
    a->addListener(rt::events::kRemovedFromStage, [h, bRaw, &heard](rt::Event&) {
        heard.push_back("a removed");
        h->addChild(bRaw->weak_from_this().lock());
    });
    b->addListener(rt::events::kRemovedFromStage,
                   [&heard](rt::Event&) { heard.push_back("b removed"); });
    b->addListener(rt::events::kAddedToStage, [&heard](rt::Event&) { heard.push_back("b added"); });
    parent->removeChildren();
    EXPECT_EQ(b->parent(), holder.get());
    EXPECT_FALSE(b->onStage());
    w.runtime.stage().addChild(holder);
    EXPECT_TRUE(b->onStage());
    EXPECT_EQ(heard, (std::vector<std::string>{"a removed", "b removed", "b added"}));
}

// A screen that sends its loader on to another module as soon as it is shown.
class Redirect : public rt::Clip {
  public:
    void constructed() override {
        addListener(rt::events::kAddedToStage, [this](rt::Event&) {
            if (auto* loader = dynamic_cast<rt::Loader*>(parent())) {
                loader->load("Volume8/menu.json");
            }
        });
    }
};

TEST(Robustness, ALoadReplacedWhileItsRootJoinsIsNotReportedComplete) {
    World w(std::filesystem::path(VOLUME8_TEST_DATA) / "loader/assets");
    w.runtime.classes().add("test.Screen", [] { return std::make_shared<Redirect>(); });
    auto loader = std::make_shared<rt::Loader>(w.runtime);
    w.runtime.stage().addChild(loader);
    std::vector<std::string> completed;
    rt::Loader* l = loader.get();
    loader->addListener(rt::events::kComplete, [l, &completed](rt::Event&) {
        ASSERT_TRUE(l->loaded());
        completed.push_back(l->content()->symbolName());
    });
    loader->load("Volume8/screen.json");
    w.runtime.tick();
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(loader->loaded());
    w.runtime.tick();
    EXPECT_EQ(completed, std::vector<std::string>{"Menu"});
    EXPECT_EQ(loader->numChildren(), 1u);
}

}  // namespace
