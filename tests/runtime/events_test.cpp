/*
 * Dispatches hand-made events through small trees of named clips and compares a text log of the
 * listener runs with the expected order. The first tests fix the bubbling path and what happens
 * when a listener changes the tree or the listeners in the middle of a dispatch. Later ones cover
 * the notices sent when clips join or leave the stage, and the child list itself. Clips work
 * without a runtime, so only the tests that need a stage create a World.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"

namespace {

using rt::ClipPtr;
using rt::Event;
using runtimetest::World;

// Records "listener@currentTarget:target" for every listener run.
struct Recorder {
    std::vector<std::string> seen;
    // The listener keeps a pointer to this Recorder, so the Recorder must stay in place for as
    // long as events may reach the listener.
    rt::Listener make(std::string tag) {
        return [this, tag](Event& e) {
            // While an event bubbles, the current target changes from clip to clip and the target
            // stays the one dispatched on, as in "c@mid:leaf".
            seen.push_back(tag + "@" + e.currentTargetClip()->name() + ":" +
                           e.targetClip()->name());
        };
    }
};

// The root holds mid and other, and mid holds leaf. The members own the clips too, so a clip
// detached during a test stays alive.
struct Tree {
    ClipPtr root = World::plain("root");
    ClipPtr mid = World::plain("mid");
    ClipPtr leaf = World::plain("leaf");
    ClipPtr other = World::plain("other");
    Tree() {
        root->addChild(mid);
        mid->addChild(leaf);
        root->addChild(other);
    }
};

TEST(Events, BubblingOrderAndTargets) {
    struct Case {
        const char* what;
        bool bubbles;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"bubbling", true, {"a@leaf:leaf", "b@leaf:leaf", "c@mid:leaf", "d@root:leaf"}},
        {"not bubbling", false, {"a@leaf:leaf", "b@leaf:leaf"}},
    };
    for (const Case& c : cases) {
        Tree t;
        Recorder r;
        // Added in the order d, a, c, b, yet a, b, c, d is expected: the path decides between
        // clips, and order of adding only within one clip. The listeners x, on a sibling, and y,
        // for another type, must not run at all.
        t.root->addListener("ping", r.make("d"));
        t.leaf->addListener("ping", r.make("a"));
        t.mid->addListener("ping", r.make("c"));
        t.leaf->addListener("ping", r.make("b"));
        t.other->addListener("ping", r.make("x"));
        t.leaf->addListener("pong", r.make("y"));
        Event e("ping", c.bubbles);
        t.leaf->dispatch(e);
        EXPECT_EQ(r.seen, c.expected) << c.what;
    }
}

TEST(Events, ChangesDuringDispatch) {
    struct Case {
        const char* what;
        // Runs inside listener "a" on leaf; gets the tree and the ids of "b" (leaf) and "c" (mid).
        std::function<void(Tree&, rt::ListenerId, rt::ListenerId)> during;
        std::vector<std::string> expected;
    };
    // A removed listener is skipped even when its turn is still to come. A clip that leaves its
    // parent finishes its own listeners, but the event climbs no further. In the move to "other",
    // d on the root is not reached through the new parent either.
    const Case cases[] = {
        {"nothing",
         [](Tree&, rt::ListenerId, rt::ListenerId) {},
         {"a@leaf:leaf", "b@leaf:leaf", "c@mid:leaf", "d@root:leaf"}},
        {"removes a later listener on the same clip",
         [](Tree& t, rt::ListenerId b, rt::ListenerId) { t.leaf->removeListener(b); },
         {"a@leaf:leaf", "c@mid:leaf", "d@root:leaf"}},
        {"removes a listener of an ancestor",
         [](Tree& t, rt::ListenerId, rt::ListenerId c) { t.mid->removeListener(c); },
         {"a@leaf:leaf", "b@leaf:leaf", "d@root:leaf"}},
        {"removes its own clip: bubbling stops there",
         [](Tree& t, rt::ListenerId, rt::ListenerId) { t.mid->removeChild(*t.leaf); },
         {"a@leaf:leaf", "b@leaf:leaf"}},
        {"detaches the parent from the root",
         [](Tree& t, rt::ListenerId, rt::ListenerId) { t.root->removeChild(*t.mid); },
         {"a@leaf:leaf", "b@leaf:leaf", "c@mid:leaf"}},
        {"moves its clip elsewhere: the old path ends",
         [](Tree& t, rt::ListenerId, rt::ListenerId) { t.other->addChild(t.leaf); },
         {"a@leaf:leaf", "b@leaf:leaf"}},
        {"adds a listener: it runs from the next dispatch",
         [](Tree& t, rt::ListenerId, rt::ListenerId) {
             t.leaf->addListener("ping", [](Event&) { FAIL() << "ran in the same dispatch"; });
         },
         {"a@leaf:leaf", "b@leaf:leaf", "c@mid:leaf", "d@root:leaf"}},
    };
    for (const Case& c : cases) {
        Tree t;
        Recorder r;
        // Filled in only after listener "a" is added, since "a" must come first to run first. The
        // lambda captures both by reference and so reads the real ids when the event arrives.
        rt::ListenerId b = 0;
        rt::ListenerId cId = 0;
        t.leaf->addListener("ping", [&](Event& e) {
            r.make("a")(e);
            c.during(t, b, cId);
        });
        b = t.leaf->addListener("ping", r.make("b"));
        cId = t.mid->addListener("ping", r.make("c"));
        t.root->addListener("ping", r.make("d"));
        Event e("ping", true);
        t.leaf->dispatch(e);
        // The case's own change runs after "a" has been logged, so each expected list starts with
        // a.
        EXPECT_EQ(r.seen, c.expected) << c.what;
    }
}

TEST(Events, HandlerDroppingTheLastReferenceToItsClip) {
    World w;
    auto holder = World::plain("holder");
    w.runtime.stage().addChild(holder);
    std::weak_ptr<rt::Clip> gone;
    int after = 0;
    {
        // The local pointer ends with this block, which leaves holder as the clip's lasting owner.
        auto victim = World::plain("victim");
        holder->addChild(victim);
        gone = victim;
        // Captures a plain pointer: an owning one would make holder, victim and the listener keep
        // each other alive.
        victim->addListener("ping", [h = holder.get()](Event& e) {
            h->removeChild(*e.currentTargetClip());  // the last owner lets go
        });
        victim->addListener("ping", [&after](Event&) { ++after; });
    }
    Event e("ping", true);
    gone.lock()->dispatch(e);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(after, 1);  // the clip lived until its dispatch ended
}

TEST(Events, StopPropagationAndHandles) {
    Tree t;
    Recorder r;
    // Stopping propagation keeps the event from climbing to mid but does not silence b, which sits
    // on the same clip.
    t.leaf->addListener("ping", [&](Event& e) {
        r.make("a")(e);
        e.stopPropagation();
    });
    const auto b = t.leaf->addListener("ping", r.make("b"));
    t.mid->addListener("ping", r.make("c"));
    Event e("ping", true);
    t.leaf->dispatch(e);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"a@leaf:leaf", "b@leaf:leaf"}));

    r.seen.clear();
    t.leaf->removeListener(b);
    t.leaf->removeListener(b);      // twice: ignored
    t.leaf->removeListener(12345);  // unknown: ignored
    // Still true because only b has been removed; the first listener goes with removeListeners
    // below.
    EXPECT_TRUE(t.leaf->hasListener("ping"));
    t.leaf->removeListeners("ping");
    EXPECT_FALSE(t.leaf->hasListener("ping"));
    Event again("ping", true);
    t.leaf->dispatch(again);
    // A clip without listeners of its own still passes the event on to its parent.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"c@mid:leaf"}));
}

TEST(Events, StageNotificationsReachTheWholeSubtree) {
    World w;
    std::vector<std::string> seen;
    auto listen = [&](const ClipPtr& c) {
        // Captures a plain pointer, because a listener that owned its own clip would keep it alive
        // for good.
        c->addListener(rt::events::kAddedToStage, [&seen, c = c.get()](Event&) {
            // The "(off)" mark appears in no expected list: a clip must already count as on stage
            // when it hears that it was added.
            seen.push_back("+" + c->name() + (c->onStage() ? "" : "(off)"));
        });
        c->addListener(rt::events::kRemovedFromStage,
                       [&seen, c = c.get()](Event&) { seen.push_back("-" + c->name()); });
    };
    Tree t;
    for (const auto& c : {t.root, t.mid, t.leaf, t.other}) {
        listen(c);
    }
    auto host = World::plain("host");
    w.runtime.stage().addChild(host);

    w.runtime.stage().addChild(t.root);
    // Parents come before their children, and a whole branch is finished before the next sibling.
    EXPECT_EQ(seen, (std::vector<std::string>{"+root", "+mid", "+leaf", "+other"}));
    seen.clear();
    // Moved from one place on the stage to another: it leaves, then is added again.
    host->addChild(t.mid);
    EXPECT_EQ(seen, (std::vector<std::string>{"-mid", "-leaf", "+mid", "+leaf"}));
    seen.clear();
    // Off-stage moves say nothing.
    auto offstage = World::plain("off");
    offstage->addChild(t.leaf);
    // Taking a clip into a parent that is off stage counts as leaving the stage, with no matching
    // "+".
    EXPECT_EQ(seen, (std::vector<std::string>{"-leaf"}));
    seen.clear();
    offstage->addChild(World::plain("x"));
    EXPECT_TRUE(seen.empty());
    w.runtime.stage().removeChildren();
    // By now mid sits under host, which was added to the stage first, so it leaves before root.
    // The leaf is already off stage and stays silent, and host has no listener.
    EXPECT_EQ(seen, (std::vector<std::string>{"-mid", "-root", "-other"}));
}

TEST(Events, TreeOperations) {
    auto p = World::plain("p");
    auto a = World::plain("a");
    auto b = World::plain("b");
    auto c = World::plain("a");  // same name as a
    p->addChild(a);
    p->addChild(b);
    // The order is now c, a, b, so the lookup by name finds c, and b is at index 2.
    p->addChildAt(c, 0);
    EXPECT_EQ(p->childByName("a"), c);  // lowest index wins
    EXPECT_EQ(p->childByName("A"), nullptr);
    EXPECT_EQ(p->childIndex(*b), 2);
    // Gives b, c, a; adding b again below brings back c, a, b.
    p->setChildIndex(*b, 0);
    EXPECT_EQ(p->childAt(0), b);
    p->addChild(b);  // re-adding moves it on top
    EXPECT_EQ(p->childAt(2), b);
    p->addChildAt(World::plain("d"), 99);  // clamped
    EXPECT_EQ(p->childAt(3)->name(), "d");
    a->addChild(p);  // would make a cycle: ignored
    EXPECT_EQ(a->numChildren(), 0u);
    // Takes c out of c, a, b, d, leaving three children and c without a parent.
    p->removeChildAt(0);
    EXPECT_EQ(p->numChildren(), 3u);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_FALSE(p->isChild(*c));
    p->removeChild(*c);  // not a child: ignored
    p->removeChildren();
    EXPECT_EQ(p->numChildren(), 0u);
    // Emptying the parent also clears the children's link back to it.
    EXPECT_EQ(a->parent(), nullptr);
}

}  // namespace
