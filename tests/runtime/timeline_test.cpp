/*
 * Builds small symbols in code, ticks the runtime and checks which frame shows, which scripts and
 * listeners run, and which children exist. A clip put on the stage between ticks spends its first
 * tick on frame 1; later ticks move it one frame while it plays and wrap after the last. Gotos act
 * at once, without a tick and even off the stage. Because ticks are counted by hand, an extra or
 * missing tick shifts the expectations after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"

namespace {

using rt::ClipPtr;
using runtimetest::World;
using testsupport::Instance;
using testsupport::ModuleBuilder;

// The frames a clip shows after each of `ticks` ticks.
std::vector<int> framesOver(World& w, rt::Clip& clip, int ticks) {
    std::vector<int> frames;
    for (int i = 0; i < ticks; ++i) {
        // The frame is read after the tick, so the first entry is what the first tick shows, not
        // the state before it.
        w.runtime.tick();
        frames.push_back(clip.currentFrame());
    }
    return frames;
}

TEST(Timeline, PlayingLoopingAndStops) {
    struct Case {
        const char* what;
        int frameCount;
        std::vector<int> stops;
        // Runs once the clip is on the stage but before the first tick, so the first expected
        // frame already reflects it.
        std::function<void(rt::Clip&)> before;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // The first tick shows frame 1 (its script phase), then one frame per tick, looping.
        {"loops", 4, {}, [](rt::Clip&) {}, {1, 2, 3, 4, 1, 2}},
        {"art stop", 5, {3}, [](rt::Clip&) {}, {1, 2, 3, 3, 3}},
        {"stopped by code", 4, {}, [](rt::Clip& c) { c.stop(); }, {1, 1, 1}},
        {"stop on frame 1", 3, {1}, [](rt::Clip&) {}, {1, 1, 1}},
        {"play from an art stop",
         5,
         {3},
         [](rt::Clip& c) {
             // Calling play() while standing on the stop releases it: the first tick stays on 3,
             // the next goes to 4. The stop holds again when the loop comes back, which gives the
             // closing 3, 3. Reaching a stop with gotoAndPlay, as in the next case, does not
             // release it.
             c.gotoAndStop(3);
             c.play();
         },
         {3, 4, 5, 1, 2, 3, 3}},
        {"gotoAndPlay lands on a stop", 5, {4}, [](rt::Clip& c) { c.gotoAndPlay(4); }, {4, 4}},
        {"one frame", 1, {}, [](rt::Clip& c) { c.play(); }, {1, 1}},
    };
    for (const Case& c : cases) {
        World w;
        ModuleBuilder b;
        auto& s = b.Symbol("Anim", c.frameCount);
        s.stops = c.stops;
        ClipPtr clip = w.make(b, "Anim");
        w.runtime.stage().addChild(clip);
        c.before(*clip);
        EXPECT_EQ(framesOver(w, *clip, static_cast<int>(c.expected.size())), c.expected) << c.what;
    }
}

// The clip never joins the stage and no tick runs, so each result comes from the goto alone.
TEST(Timeline, GotoFramesAndLabels) {
    World w;
    ModuleBuilder b;
    auto& s = b.Symbol("Anim", 10);
    // A label covers its own frame and those up to the next label: frame 6 reads "middle" because
    // 4 <= 6 < 9, and frame 10 reads "end".
    s.labels = {{"intro", 1}, {"middle", 4}, {"end", 9}};
    ClipPtr clip = w.make(b, "Anim");

    struct Step {
        std::function<void(rt::Clip&)> action;
        int frame;
        bool playing;
        std::string label;
    };
    const Step steps[] = {
        {[](rt::Clip&) {}, 1, true, "intro"},
        {[](rt::Clip& c) { c.gotoAndStop("middle"); }, 4, false, "middle"},
        {[](rt::Clip& c) { c.gotoAndStop(6); }, 6, false, "middle"},
        {[](rt::Clip& c) { c.gotoAndStop("nowhere"); }, 6, false, "middle"},
        {[](rt::Clip& c) { c.gotoAndPlay("end"); }, 9, true, "end"},
        {[](rt::Clip& c) { c.gotoAndStop(0); }, 1, false, "intro"},
        {[](rt::Clip& c) { c.gotoAndPlay(99); }, 10, true, "end"},
        {[](rt::Clip& c) { c.gotoAndPlay("Middle"); }, 10, true, "end"},  // case-sensitive
    };
    // The steps share one clip, so each starts from the state the last one left. An unknown label
    // changes neither frame nor play state: "nowhere" stays stopped on 6, and "Middle" keeps
    // playing on 10. Numbers out of range are clamped, 0 to 1 and 99 to 10.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].action(*clip);
        EXPECT_EQ(clip->currentFrame(), steps[i].frame) << "step " << i;
        EXPECT_EQ(clip->isPlaying(), steps[i].playing) << "step " << i;
        EXPECT_EQ(clip->currentLabel(), steps[i].label) << "step " << i;
    }
    EXPECT_EQ(clip->totalFrames(), 10);
    EXPECT_EQ(clip->frameOfLabel("end"), 9);
    EXPECT_EQ(clip->frameOfLabel("x"), std::nullopt);
}

TEST(Timeline, FrameScriptsOrderAndReplacement) {
    World w;
    ModuleBuilder b;
    b.Symbol("Leaf", 3);
    auto& mid = b.Symbol("Mid", 3);
    // Nests c inside b, so the tree is root, then a, then b with c below it. The expected script
    // order is parent before child, and siblings bottom first.
    mid.children = {Instance("c", "Leaf", 1, 3)};
    auto& root = b.Symbol("Root", 3);
    root.children = {Instance("a", "Leaf", 1, 3), Instance("b", "Mid", 1, 3)};
    ClipPtr r = w.make(b, "Root");
    w.runtime.stage().addChild(r);
    ClipPtr a = r->childByName("a");
    ClipPtr bb = r->childByName("b");
    ClipPtr c = bb->childByName("c");
    ASSERT_TRUE(a && bb && c);

    std::vector<std::string> ran;
    // The tag is captured by value because the returned script outlives this call; `ran` is
    // captured by reference so that all scripts share one list.
    auto script = [&ran](std::string tag) { return [&ran, tag] { ran.push_back(tag); }; };
    // Registered children first: the order is the tree's, not the registration's.
    c->setFrameScript(2, script("c"));
    bb->setFrameScript(2, script("b"));
    a->setFrameScript(2, script("a-old"));
    a->setFrameScript(2, script("a"));  // replaces
    r->setFrameScript(2, script("root"));
    r->setFrameScript(3, script("root3"));
    r->setFrameScript(3, {});  // removes
    w.runtime.tick();          // frame 1
    EXPECT_TRUE(ran.empty());
    w.runtime.tick();  // frame 2
    EXPECT_EQ(ran, (std::vector<std::string>{"root", "a", "b", "c"}));
    ran.clear();
    w.runtime.tick();  // frame 3
    EXPECT_TRUE(ran.empty());

    // A goto from code runs the script inside the call; a goto to the frame shown does not.
    r->gotoAndStop(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"root"}));
    r->gotoAndStop(2);
    EXPECT_EQ(ran.size(), 1u);
    // A script may go elsewhere: the goto's frame script runs at once, nested.
    r->setFrameScript(1, [&] {
        // Entered from gotoAndPlay(1): this script jumps to 3, whose script runs before this one
        // returns.
        ran.push_back("root1");
        r->gotoAndStop(3);
    });
    // Registered again because the empty script above removed it.
    r->setFrameScript(3, script("root3"));
    ran.clear();
    r->gotoAndPlay(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"root1", "root3"}));
    EXPECT_EQ(r->currentFrame(), 3);
    // The nested gotoAndStop has the last word: the outer gotoAndPlay must not set the clip
    // playing again when its script returns.
    EXPECT_FALSE(r->isPlaying());
}

// A registered class that records its construction and registers a frame-1 script.
struct Recording {
    std::vector<std::string> log;
};

// Logs how many children exist when constructed() runs, which shows that the timeline's frame-1
// children are already in place by then. The script it registers there does not run at once but
// waits for the clip's first tick on the stage.
class Doc : public rt::Clip {
  public:
    explicit Doc(Recording& r) : rec_(r) {}
    void constructed() override {
        rec_.log.push_back("Doc constructed, children " + std::to_string(numChildren()) +
                           (childByName("part") ? " with part" : ""));
        setFrameScript(
            1, [this] { rec_.log.push_back("Doc frame 1 at " + std::to_string(currentFrame())); });
    }

  private:
    // A reference, so the Recording must still exist whenever constructed() or the frame script
    // runs.
    Recording& rec_;
};

class Part : public rt::Clip {
  public:
    explicit Part(Recording& r) : rec_(r) {}
    void constructed() override {
        // The suffix would appear if the clip already had a parent. The expected log has none, so
        // a placed child is constructed before it is attached.
        rec_.log.push_back("Part constructed" + std::string(parent() ? " in a parent" : ""));
    }

  private:
    Recording& rec_;
};

TEST(Timeline, ConstructionOrderAndFirstFrameScript) {
    World w;
    Recording rec;
    w.runtime.classes().add("game.Doc", [&] { return std::make_shared<Doc>(rec); });
    w.runtime.classes().add("game.Part", [&] { return std::make_shared<Part>(rec); });
    ModuleBuilder b;
    b.Symbol("PartSym").className = "game.Part";
    // No factory is registered under this name; the symbol must still yield a clip that keeps its
    // symbol name.
    b.Symbol("Plain").className = "not.Registered";
    auto& root = b.Symbol("Root", 3);
    root.className = "game.Doc";
    root.children = {Instance("part", "PartSym", 1, 3), Instance("plain", "Plain", 1, 3)};

    ClipPtr r = w.make(b, "Root");
    ASSERT_TRUE(std::dynamic_pointer_cast<Doc>(r));
    EXPECT_TRUE(std::dynamic_pointer_cast<Part>(r->childByName("part")));
    ASSERT_TRUE(r->childByName("plain"));
    EXPECT_EQ(r->childByName("plain")->symbolName(), "Plain");
    // Children are constructed before their parent, so Part comes first and Doc then sees both
    // children.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"Part constructed",
                                                 "Doc constructed, children 2 with part"}));
    rec.log.clear();

    // Not on the stage: its timeline waits, and so does its frame-1 script.
    w.runtime.tick();
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(r->currentFrame(), 1);
    w.runtime.stage().addChild(r);
    w.runtime.tick();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"Doc frame 1 at 1"}));
    w.runtime.tick();
    w.runtime.tick();
    w.runtime.tick();  // loops back to frame 1
    // The three ticks show frames 2, 3 and 1, so the script has run once more: one entry from
    // before plus one now.
    EXPECT_EQ(rec.log.size(), 2u);

    // A new instance gets its class too.
    ClipPtr again = r->newInstance();
    EXPECT_TRUE(std::dynamic_pointer_cast<Doc>(again));
    // A clip made without a symbol has nothing to instantiate again.
    EXPECT_EQ(World::plain()->newInstance(), nullptr);
}

TEST(Timeline, ClipMadeDuringATickStaysOnFrameOne) {
    World w;
    ModuleBuilder b;
    b.Symbol("Anim", 5);
    b.Symbol("Root", 3);
    ClipPtr root = w.make(b, "Root");
    w.runtime.stage().addChild(root);
    ClipPtr made;
    root->setFrameScript(2, [&] {
        // Instantiated and attached in the middle of a tick, from root's own script. That tick
        // counts as the clip's first, so it must not advance it; the next tick takes it to frame
        // 2.
        made = w.runtime.instantiate(b.Shared(), "Anim");
        root->addChild(made);
    });
    w.runtime.tick();
    w.runtime.tick();  // root enters 2, its script makes the clip
    ASSERT_TRUE(made);
    EXPECT_EQ(made->currentFrame(), 1);
    w.runtime.tick();
    EXPECT_EQ(made->currentFrame(), 2);
}

TEST(Timeline, ChildrenLiveOnTheirFrameSpans) {
    World w;
    ModuleBuilder b;
    b.Box("Box", 10, 10);
    auto& root = b.Symbol("Root", 6);
    // Two placements named "a" with adjoining spans, 1 to 2 and 3 to 4, act as one child: at frame
    // 3 the existing clip takes the new position and alpha instead of being replaced.
    root.children = {Instance("a", "Box", 1, 2, 0, 0), Instance("b", "Box", 2, 3, 5, 5),
                     Instance("a", "Box", 3, 4, 50, 0)};  // continues a: same instance, moved
    root.children[2].alpha = 0.5;
    root.stops = {};
    ClipPtr r = w.make(b, "Root");
    w.runtime.stage().addChild(r);
    auto code = World::plain("code");
    // No span covers this child, so neither the loop nor a goto takes it away, and placed children
    // are inserted below it.
    r->addChild(code);  // added by code, on top

    struct Expect {
        int frame;
        std::string names;  // children bottom first
        // The x expected of "a"; -1 marks frames where "a" is absent and is never compared.
        double ax;
    };
    const Expect expected[] = {
        {1, "a code", 0}, {2, "a b code", 0}, {3, "a b code", 50}, {4, "a code", 50},
        {5, "code", -1},  {6, "code", -1},    {1, "a code", 0},
    };
    // Held weakly so that the test does not keep the clip alive; its expiry after the loop then
    // shows that the tree let go of it.
    std::weak_ptr<rt::Clip> firstA = r->childByName("a");
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expect& e = expected[i];
        w.runtime.tick();
        // Stops the test at the first wrong frame, since every later row depends on this one.
        ASSERT_EQ(r->currentFrame(), e.frame);
        std::string names;
        for (const auto& c : r->children()) {
            names += (names.empty() ? "" : " ") + c->name();
        }
        EXPECT_EQ(names, e.names) << "frame " << e.frame;
        if (auto a = r->childByName("a")) {
            EXPECT_EQ(a->x(), e.ax) << "frame " << e.frame;
            EXPECT_EQ(a->alpha(), e.ax == 50 ? 0.5 : 1) << "frame " << e.frame;
            // Rows 0 to 3 are frames 1 to 4. The last row is frame 1 again, with a new instance,
            // so it must be left out.
            if (i < 4) {
                EXPECT_EQ(a, firstA.lock()) << "frame " << e.frame;  // one instance over 1..4
            }
        }
    }
    // After the loop the span starts again with a new instance, at its first placement.
    EXPECT_TRUE(firstA.expired());
    EXPECT_TRUE(r->childByName("a"));

    // A goto rebuilds the frame from the spans.
    r->gotoAndStop(3);
    EXPECT_TRUE(r->childByName("b"));
    // Frame 3 lies in the second placement of "a", so the goto applies x = 50 and not the first
    // placement's 0.
    EXPECT_EQ(r->childByName("a")->x(), 50);
    r->gotoAndStop(6);
    // No span reaches frame 6, so only the child added by code is left.
    EXPECT_EQ(r->numChildren(), 1u);
}

TEST(Timeline, CodeRemovalOfAPlacedChildHolds) {
    World w;
    ModuleBuilder b;
    b.Box("Box", 10, 10);
    b.Symbol("Root", 4).children = {Instance("a", "Box", 1, 3)};
    ClipPtr r = w.make(b, "Root");
    w.runtime.stage().addChild(r);
    w.runtime.tick();
    // Removed on frame 1, so the two ticks that follow, to frames 2 and 3, still lie inside the
    // span.
    r->removeChild(*r->childByName("a"));
    w.runtime.tick();
    w.runtime.tick();
    EXPECT_EQ(r->childByName("a"), nullptr);  // not put back while its span lasts
    w.runtime.tick();                         // 4
    w.runtime.tick();                         // 1: the span starts again
    EXPECT_NE(r->childByName("a"), nullptr);
}

TEST(Timeline, LongSparseTimeline) {
    World w;
    Recording rec;
    w.runtime.classes().add("game.Part", [&] { return std::make_shared<Part>(rec); });
    ModuleBuilder b;
    b.Symbol("PartSym").className = "game.Part";
    auto& root = b.Symbol("Scene", 654);
    root.children = {Instance("bg", "PartSym", 1, 654), Instance("spark", "PartSym", 300, 310)};
    ClipPtr r = w.make(b, "Scene");
    w.runtime.stage().addChild(r);
    int lastFrameSeen = 0;
    // Stopping in the last frame's script prevents the wrap to frame 1. Tick n shows frame n up to
    // 654, and the remaining 46 of the 700 ticks must stay there.
    r->setFrameScript(654, [&] {
        lastFrameSeen = r->currentFrame();
        r->stop();
    });
    for (int i = 0; i < 700; ++i) {
        w.runtime.tick();
        if (r->currentFrame() == 305) {
            EXPECT_TRUE(r->childByName("spark"));
        }
    }
    EXPECT_EQ(lastFrameSeen, 654);
    EXPECT_EQ(r->currentFrame(), 654);
    EXPECT_FALSE(r->childByName("spark"));
    // The long-lived child was made once; the short one once for its span.
    EXPECT_EQ(rec.log.size(), 2u);
}

// Listeners are added in the order b, c, a while the stage order is a, b, c, so the expected list
// can only come from the order of adding.
TEST(Timeline, EnterFrameListenersInOrderOfAdding) {
    World w;
    std::vector<std::string> seen;
    auto a = World::plain("a");
    auto b = World::plain("b");
    auto c = World::plain("c");
    auto offStage = World::plain("off");
    w.runtime.stage().addChild(a);
    w.runtime.stage().addChild(b);
    w.runtime.stage().addChild(c);
    // Declared ahead of b's handler, which captures it by reference; the real id is assigned
    // further down, before the first tick.
    rt::ListenerId cId = 0;
    b->addListener(rt::events::kEnterFrame, [&](rt::Event&) {
        seen.push_back("b");
        c->removeListener(cId);  // removed meanwhile: skipped
        // Added during the tick but before a has had its turn, so it is heard in this same tick,
        // after a's first listener.
        a->addListener(rt::events::kEnterFrame, [&](rt::Event&) { seen.push_back("a2"); });
        offStage->addListener(rt::events::kEnterFrame, [&](rt::Event&) { seen.push_back("off"); });
    });
    cId = c->addListener(rt::events::kEnterFrame, [&](rt::Event&) { seen.push_back("c"); });
    a->addListener(rt::events::kEnterFrame, [&](rt::Event&) { seen.push_back("a"); });
    w.runtime.tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "a", "a2"}));
    // offStage had no runtime when it started listening; it joins the tick once in the tree.
    seen.clear();
    // Otherwise b's handler would add another "a2" and "off" listener on each tick.
    b->removeListeners(rt::events::kEnterFrame);
    w.runtime.tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a2"}));
    w.runtime.stage().addChild(offStage);
    // Having been in the tree once is enough: offStage still hears the tick after its removal, and
    // comes last because it joined last.
    w.runtime.stage().removeChild(*offStage);
    seen.clear();
    w.runtime.tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a2", "off"}));
}

}  // namespace
