/*
 * Drives rt::Loader by hand: a test starts a load, advances the runtime tick by tick and compares
 * what the loader, the clips and the host show. LoaderWorld puts one loader on the stage with a
 * listener that counts complete events, and Screen counts how often it is built and how often its
 * first frame runs. The host keeps three records: log for what happened, traces for a problem each
 * time it occurs and reports for a problem told once. Content started by load() can be looked at
 * no earlier than after the next tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RuntimeFixture.h"

namespace {

using rt::ClipPtr;
using runtimetest::World;

// Module urls in the tests are relative to this folder. The left operand is made a path first
// because / has no meaning between two string literals.
const std::filesystem::path kAssets = std::filesystem::path(VOLUME8_TEST_DATA) / "loader/assets";

class Screen : public rt::Clip {
  public:
    void constructed() override {
        ++constructions;
        setFrameScript(1, [this] { ++frameOneRuns; });
    }
    int constructions = 0;
    int frameOneRuns = 0;
};

// The class must be registered before a module naming it is built, so the constructor does it
// before a test can call load(). The listener holds a plain pointer to this object, so a world has
// to stay where it was made and not be copied or moved.
struct LoaderWorld : World {
    LoaderWorld() : World(kAssets) {
        runtime.classes().add("test.Screen", [] { return std::make_shared<Screen>(); });
        loader = std::make_shared<rt::Loader>(runtime);
        runtime.stage().addChild(loader);
        // Registered ahead of the tests' own listeners, so it still finds the root in the loader
        // when a later one moves the root elsewhere, as ScreenRootIsAddedTwice does.
        loader->addListener(rt::events::kComplete, [this](rt::Event& e) {
            ++completes;
            EXPECT_EQ(e.targetClip(), loader.get());
            EXPECT_EQ(loader->numChildren(), 1u);  // the root is in place when it is told
        });
    }
    std::shared_ptr<rt::Loader> loader;
    int completes = 0;
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.tick();
        }
    }
};

TEST(Loader, CompletesOnTheNextTickNeverInsideLoad) {
    LoaderWorld w;
    w.loader->load("Volume8/screen.json");
    EXPECT_EQ(w.completes, 0);
    EXPECT_FALSE(w.loader->loaded());
    EXPECT_EQ(w.loader->numChildren(), 0u);
    EXPECT_EQ(w.host.log, (std::vector<std::string>{"loadStarted Volume8/screen.json"}));
    w.runtime.tick();
    EXPECT_EQ(w.completes, 1);
    ASSERT_TRUE(w.loader->loaded());
    auto screen = std::dynamic_pointer_cast<Screen>(w.loader->content());
    ASSERT_TRUE(screen);  // the document class of the module's root symbol
    EXPECT_EQ(screen->constructions, 1);
    EXPECT_EQ(screen->frameOneRuns, 1);  // registered in constructed(), run in the same tick
    EXPECT_EQ(screen->currentFrame(), 1);
    EXPECT_EQ(screen->parent(), w.loader.get());
    EXPECT_TRUE(screen->childByName("anim"));
    EXPECT_EQ(w.host.log.back(), "loadCompleted Volume8/screen.json");
    w.ticks(3);
    EXPECT_EQ(w.completes, 1);
    EXPECT_TRUE(w.host.traces.empty());
}

TEST(Loader, ScreenRootIsAddedTwice) {
    // The lesson menu's pattern: load into a loader on the stage, then move the root to `host`.
    LoaderWorld w;
    ClipPtr menu = w.runtime.loadModuleNow("Volume8/menu.json");
    ASSERT_TRUE(menu);
    w.runtime.stage().addChild(menu);
    ClipPtr host = menu->childByName("host");
    ASSERT_TRUE(host);
    std::vector<std::string> seen;
    w.loader->addListener(rt::events::kComplete, [&](rt::Event&) {
        ClipPtr root = w.loader->content();
        // Added once the root already sits in the loader, so this pair misses the first addition
        // and hears only the move.
        root->addListener(rt::events::kAddedToStage, [&](rt::Event&) { seen.push_back("+"); });
        root->addListener(rt::events::kRemovedFromStage, [&](rt::Event&) { seen.push_back("-"); });
        host->addChild(root);
    });
    // A class that listens from construction hears both additions.
    struct Listening : rt::Clip {
        // Filled in by the factory below after construction. It is read only when an event fires,
        // so it has to be set before the clip first reaches the stage.
        std::vector<std::string>* seen = nullptr;
        void constructed() override {
            addListener(rt::events::kAddedToStage, [this](rt::Event&) {
                seen->push_back(std::string("added under ") + parent()->name());
            });
        }
    };
    // Takes the place of the Screen factory that LoaderWorld registered under the same name, so it
    // must come before the module is built.
    w.runtime.classes().add("test.Screen", [&] {
        auto c = std::make_shared<Listening>();
        c->seen = &seen;
        return c;
    });
    w.loader->setName("loader");
    w.loader->load("Volume8/screen.json");
    w.runtime.tick();
    // Loading adds the root under loader; the move removes it and adds it under host. The class's
    // listener is older than the one that pushes a plus, so its line comes first.
    EXPECT_EQ(seen, (std::vector<std::string>{"added under loader", "-", "added under host", "+"}));
    EXPECT_EQ(w.loader->content()->parent(), host.get());
}

TEST(Loader, FailuresNeverComplete) {
    struct Case {
        const char* what;
        std::string url;
        std::vector<std::string> traceFragments;  // of the one trace line; none: no trace
        std::string report;                       // the one report; "": the trace line
    };
    // Volume8/../../secret.json cancels Volume8 with the first .. and leaves the root with the
    // second, so looking at the start of a path is not enough. The absolute case names a file that
    // other tests load, so its refusal is due to the form of the path and not to a missing file.
    const Case cases[] = {
        {"missing file", "Volume8/nothing.json", {}, "cannot open module Volume8/nothing.json"},
        {"a folder", "Volume8", {}, "cannot open module Volume8"},
        {"JSON syntax", "Volume8/broken.json", {"Volume8/broken.json", "line 3"}, ""},
        {"bad value",
         "Volume8/invalid.json",
         {"Volume8/invalid.json", "/symbols/Main/children/0/x"},
         ""},
        {"leaves the root", "../secret.json", {"refused path ../secret.json"}, ""},
        {"leaves the root later", "Volume8/../../secret.json", {"refused path"}, ""},
        {"absolute", kAssets.string() + "/Volume8/screen.json", {"refused path"}, ""},
    };
    for (const Case& c : cases) {
        LoaderWorld w;
        w.loader->load(c.url);
        w.ticks(3);
        w.loader->load(c.url);  // again: still one report
        w.ticks(3);
        EXPECT_EQ(w.completes, 0) << c.what;
        EXPECT_FALSE(w.loader->loaded()) << c.what;
        EXPECT_EQ(w.loader->numChildren(), 0u) << c.what;
        if (c.report.empty()) {
            // A damaged or refused module is reported too, once, in the words of its trace line.
            ASSERT_FALSE(w.host.traces.empty()) << c.what;
            EXPECT_EQ(w.host.reports, std::vector<std::string>{w.host.traces[0]}) << c.what;
        } else {
            EXPECT_EQ(w.host.reports, std::vector<std::string>{c.report}) << c.what;
        }
        if (c.traceFragments.empty()) {
            EXPECT_TRUE(w.host.traces.empty()) << c.what;
        } else {
            ASSERT_EQ(w.host.traces.size(), 2u) << c.what;  // one per load
            for (const std::string& f : c.traceFragments) {
                EXPECT_NE(w.host.traces[0].find(f), std::string::npos)
                    << c.what << ": " << w.host.traces[0];
            }
        }
    }
}

TEST(Loader, AModuleReadBeforeCompletesOnTheNextTickFromWhatWasRead) {
    LoaderWorld w;
    testsupport::ModuleBuilder b("Given");
    b.Box("Given", 10, 10).className = "test.Screen";
    // No such file: the loader shows the module it was given and reads nothing.
    w.loader->load("Volume8/given.json", b.Shared());
    EXPECT_EQ(w.completes, 0);
    w.runtime.tick();
    EXPECT_EQ(w.completes, 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<Screen>(w.loader->content()));
    EXPECT_EQ(w.loader->content()->module(), b.Shared());
    EXPECT_EQ(w.host.log, (std::vector<std::string>{"loadStarted Volume8/given.json",
                                                    "loadCompleted Volume8/given.json"}));
    // Had the url been opened, the host would hold a "cannot open module" report, as in the
    // missing file case above.
    EXPECT_TRUE(w.host.reports.empty());
}

// A forgotten registration would give a screen that shows and does nothing, without a word.
TEST(Loader, AClassThatIsNotRegisteredGivesAPlainClipNamedOnce) {
    // The plain World is used because LoaderWorld would register test.Screen.
    runtimetest::World w(kAssets);
    // Loading twice separates the two records: each load traces the line, while the report stays
    // at one.
    for (int i = 0; i < 2; ++i) {
        const ClipPtr root = w.runtime.loadModuleNow("Volume8/screen.json");
        ASSERT_TRUE(root);
        EXPECT_FALSE(std::dynamic_pointer_cast<Screen>(root));
    }
    const std::string line = "class test.Screen of symbol Screen is not registered";
    EXPECT_EQ(w.host.reports, std::vector<std::string>{line});
    EXPECT_EQ(w.host.traces, (std::vector<std::string>{line, line}));
}

TEST(Loader, PathsThatStayInsideAreResolved) {
    LoaderWorld w;
    EXPECT_EQ(w.runtime.resolve("Volume8/lession5/../Shared/x.mp3"),
              kAssets / "Volume8/Shared/x.mp3");
    EXPECT_EQ(w.runtime.resolve("./Volume8//screen.json"), kAssets / "Volume8/screen.json");
    w.loader->load("Volume8/../Volume8/./screen.json");
    w.runtime.tick();
    EXPECT_EQ(w.completes, 1);
}

TEST(Loader, LoadsCompleteInOrderAndOneTickLater) {
    LoaderWorld w;
    auto second = std::make_shared<rt::Loader>(w.runtime);
    w.runtime.stage().addChild(second);
    auto third = std::make_shared<rt::Loader>(w.runtime);
    std::vector<std::string> order;
    w.loader->addListener(rt::events::kComplete, [&](rt::Event&) {
        order.push_back("first");
        third->load("Volume8/menu.json");  // started inside a tick: completes on the next
    });
    second->addListener(rt::events::kComplete, [&](rt::Event&) { order.push_back("second"); });
    third->addListener(rt::events::kComplete, [&](rt::Event&) { order.push_back("third"); });
    // second starts first, but its repeated load after the loader's moves it to the back, so the
    // first tick gives "first", "second", with one event for second rather than two.
    second->load("Volume8/menu.json");
    w.loader->load("Volume8/screen.json");
    second->load("Volume8/menu.json");  // a new load replaces the pending one
    w.runtime.tick();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    w.runtime.tick();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(Loader, UnloadStopsEverythingOfTheModule) {
    LoaderWorld w;
    // The shell's own sound, which the screen's unload must leave alone.
    auto shellSound = w.runtime.loadSound("Volume8/Sounds/beep.mp3", nullptr);
    // It plays the same file as the screen's "sond", so stopping sounds by path would silence this
    // channel as well.
    auto shellChannel = shellSound->play();

    w.loader->load("Volume8/screen.json");
    w.runtime.tick();
    // These pointers keep the clips alive past unload(), so their state can still be read.
    ClipPtr root = w.loader->content();
    ClipPtr anim = root->childByName("anim");
    ClipPtr piece = root->childByName("piece");
    ASSERT_TRUE(anim && piece);
    w.ticks(2);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(anim->isPlaying());
    int frameTicks = 0;
    anim->addListener(rt::events::kEnterFrame, [&](rt::Event&) { ++frameTicks; });
    auto sound = w.runtime.librarySound(*piece, "sond");
    ASSERT_TRUE(sound);
    auto channel = sound->play();
    ASSERT_TRUE(channel->playing());
    // The press gives the drag a pointer position to start from. Were the drag still live after
    // the unload, the later move to 400 would carry piece away from x 100.
    w.runtime.pointerDown({110, 110});
    piece->startDrag();
    auto inner = std::make_shared<rt::Loader>(w.runtime);
    root->addChild(inner);
    int innerCompletes = 0;
    inner->addListener(rt::events::kComplete, [&](rt::Event&) { ++innerCompletes; });
    // Still pending when the outer loader unloads, so that unload must also cancel loads started
    // inside the module.
    inner->load("Volume8/menu.json");
    const int rootFrame = root->currentFrame();
    w.host.log.clear();

    w.loader->unload();
    EXPECT_FALSE(w.loader->loaded());
    EXPECT_EQ(w.loader->numChildren(), 0u);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(shellChannel->playing());
    EXPECT_EQ(w.runtime.dragged(), nullptr);
    // The sound stops before the module is logged as unloaded, and the inner loader, which had
    // shown nothing yet, adds no line.
    EXPECT_EQ(w.host.log, (std::vector<std::string>{"soundStopped Volume8/Sounds/beep.mp3",
                                                    "unloaded Volume8/screen.json"}));
    // Even put back on the stage, nothing of it runs any more.
    w.runtime.stage().addChild(root);
    w.ticks(3);
    EXPECT_EQ(frameTicks, 0);
    EXPECT_EQ(innerCompletes, 0);
    EXPECT_EQ(root->currentFrame(), rootFrame);
    w.runtime.pointerMove({400, 400});
    EXPECT_EQ(piece->x(), 100);
    w.loader->unload();  // nothing loaded: nothing said
    EXPECT_EQ(w.host.log.size(), 2u);
}

TEST(Loader, LoadingAgainReplacesTheContent) {
    LoaderWorld w;
    w.loader->load("Volume8/screen.json");
    w.runtime.tick();
    ClipPtr first = w.loader->content();
    // The old content goes at once, not when the new one arrives, so the loader has nothing loaded
    // until the tick.
    w.loader->load("Volume8/menu.json");
    EXPECT_FALSE(w.loader->loaded());
    EXPECT_FALSE(first->isPlaying());
    w.runtime.tick();
    EXPECT_EQ(w.loader->content()->symbolName(), "Menu");
    EXPECT_EQ(w.loader->numChildren(), 1u);
    EXPECT_NE(std::find(w.host.log.begin(), w.host.log.end(), "unloaded Volume8/screen.json"),
              w.host.log.end());
}

TEST(Loader, LoadModuleNow) {
    LoaderWorld w;
    ClipPtr root = w.runtime.loadModuleNow("Volume8/screen.json");
    ASSERT_TRUE(std::dynamic_pointer_cast<Screen>(root));
    EXPECT_EQ(root->module()->sounds.at("sond"), "Volume8/Sounds/beep.mp3");
    EXPECT_EQ(w.runtime.loadModuleNow("Volume8/gone.json"), nullptr);
    EXPECT_EQ(w.host.reports, std::vector<std::string>{"cannot open module Volume8/gone.json"});
    EXPECT_EQ(w.runtime.loadModuleNow("Volume8/broken.json"), nullptr);
    // Only the damaged file is traced; the missing one was reported without a trace.
    EXPECT_EQ(w.host.traces.size(), 1u);
}

}  // namespace
