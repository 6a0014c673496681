// The runtime's frame budget: loading a busy module, one tick over a large tree, and hit tests.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/module.h"
#include "runtime/runtime.h"

namespace {

// Lays 500 children on a grid of 25 columns, so x runs from 0 to 960 and y from 0 to 722, all
// inside the 1024 by 768 backdrop. Odd numbers use Tile, which carries a text child, and even ones
// Ball. For i = 27 the entry is a Tile at x 80, y 38, turned by 90.
std::string moduleOf500Clips() {
    std::string children;
    for (int i = 0; i < 500; ++i) {
        const std::string n = std::to_string(i);
        // The conditional yields a plain character pointer, so the first literal is wrapped in
        // std::string to make the + a string concatenation. The separator goes before each entry
        // but the first, as JSON allows no trailing comma.
        children += (i ? ",\n" : "") + std::string(R"({"name": "tile)") + n + R"(", "symbol": ")" +
                    (i % 2 ? "Tile" : "Ball") + R"(", "x": )" + std::to_string(i % 25 * 40) +
                    R"(, "y": )" + std::to_string(i / 25 * 38) + R"(, "rotation": )" +
                    std::to_string(i % 7 * 15) + "}";
    }
    return R"({"format": "volume8-module", "version": 1, "root": "Screen", "symbols": {
      "Screen": {"frameCount": 20, "stops": [1],
                 "shapes": [{"items": [{"rect": [0, 0, 1024, 768], "fill": "#ffeecc"}]}],
                 "children": [)" +
           children + R"(]},
      "Tile": {"frameCount": 2, "stops": [1],
               "shapes": [{"items": [{"rect": [-20, -20, 40, 40], "radius": 6, "fill": "#ffffff",
                                      "stroke": 2}]}],
               "children": [{"name": "txt", "text": {"text": "7", "box": [-20, -15, 40, 30]}}]},
      "Ball": {"shapes": [{"items": [{"ellipse": [-15, -15, 30, 30], "fill": "#3366ff"}]}]}
    }})";
}

// Members are built in declaration order, so root, host and sound must stay above runtime, whose
// initializer takes them. They are also destroyed after it.
struct Fixture {
    rt::Host host;
    rt::NullSoundBackend sound;
    std::filesystem::path root = std::filesystem::temp_directory_path() / "volume8-bench";
    rt::Runtime runtime{root, host, sound};
    Fixture() {
        std::filesystem::create_directories(root);
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // written before a benchmark body can load it.
        std::ofstream(root / "busy.json") << moduleOf500Clips();
    }
};

void BM_LoadModuleOf500Clips(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        rt::ClipPtr screen = f.runtime.loadModuleNow("busy.json");
        // The placements give no frame range, and all 500 must be there at once; a null or partly
        // filled screen would otherwise yield a flattering time. SkipWithError does not leave the
        // loop by itself, hence the break.
        if (!screen || screen->numChildren() != 500) {
            state.SkipWithError("module did not load");
            break;
        }
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK(BM_LoadModuleOf500Clips)->Unit(benchmark::kMicrosecond);

// Parsing happens once, ahead of the timed loop, so the difference from the load benchmark shows
// what reading and parsing the file cost.
void BM_InstantiateParsed500Clips(benchmark::State& state) {
    Fixture f;
    const auto parsed = rt::parseModule(moduleOf500Clips());
    for (auto _ : state) {
        rt::ClipPtr screen = f.runtime.instantiate(parsed.module, parsed.module->root);
        benchmark::DoNotOptimize(screen);
    }
}
BENCHMARK(BM_InstantiateParsed500Clips)->Unit(benchmark::kMicrosecond);

// 2,000 clips in 40 groups of 50; 50 of them play a 12-frame timeline whose child comes and
// goes; 20 listen for the frame tick.
std::shared_ptr<rt::ModuleData> treeModule() {
    auto m = std::make_shared<rt::ModuleData>();
    m->root = "Root";
    auto& still = m->symbols["Still"];
    still.name = "Still";
    still.shapes.push_back({{1, 1}, {rt::Shape{}}});
    auto& spark = m->symbols["Spark"];
    spark.name = "Spark";
    auto& anim = m->symbols["Anim"];
    anim.name = "Anim";
    anim.frameCount = 12;
    rt::Placement p;
    p.name = "spark";
    p.symbol = "Spark";
    // Both ends count: the child is present on frames 4 to 8, five of the twelve, so a playing
    // Anim has to place and remove it as it goes round.
    p.frames = {4, 8};
    anim.children.push_back(p);
    auto& group = m->symbols["Group"];
    group.name = "Group";
    // 49 children and the group itself make 50 clips. Root stays empty here because the benchmark
    // attaches the 40 groups in code.
    for (int i = 0; i < 49; ++i) {
        rt::Placement c;
        c.name = "c" + std::to_string(i);
        c.symbol = "Still";
        c.matrix = rt::Matrix::translation(i * 3.0, 0);
        group.children.push_back(c);
    }
    auto& root = m->symbols["Root"];
    root.name = "Root";
    return m;
}

void BM_TickOver2000ClipsWith50Playing(benchmark::State& state) {
    Fixture f;
    const std::shared_ptr<const rt::ModuleData> m = treeModule();
    rt::ClipPtr root = f.runtime.instantiate(m, "Root");
    int playing = 0;
    int listeners = 0;
    for (int g = 0; g < 40; ++g) {
        rt::ClipPtr group = f.runtime.instantiate(m, "Group");
        // Two per group reach 50 at g = 24, and after that this loop adds none. Groups 38 and 39
        // then add one each, which brings the counter to 52.
        for (int k = 0; k < 2 && playing < 50; ++k, ++playing) {
            group->addChild(f.runtime.instantiate(m, "Anim"));
        }
        if (g >= 38) {
            group->addChild(f.runtime.instantiate(m, "Anim"));
            ++playing;
        }
        if (listeners < 20) {
            // The handler is empty, so what is timed is the delivery of the event and not any work
            // done in response.
            group->addListener(rt::events::kEnterFrame, [](rt::Event&) {});
            ++listeners;
        }
        root->addChild(group);
    }
    f.runtime.stage().addChild(root);
    std::size_t clips = 0;
    // Counts the clips really present, walking the tree with an explicit stack. This runs before
    // the first tick, while no Spark is placed yet: 1 root, 40 groups, 1960 Still and 52 Anim make
    // 2053. The raw pointers hold because nothing changes the tree during the walk.
    std::vector<const rt::Clip*> stack{root.get()};
    while (!stack.empty()) {
        const rt::Clip* c = stack.back();
        stack.pop_back();
        ++clips;
        for (const auto& child : c->children()) {
            stack.push_back(child.get());
        }
    }
    state.counters["clips"] = static_cast<double>(clips);
    state.counters["playing"] = playing;
    for (auto _ : state) {
        f.runtime.tick();
    }
}
BENCHMARK(BM_TickOver2000ClipsWith50Playing)->Unit(benchmark::kMicrosecond);

// Each child spans the whole timeline, frames 1 to 654, so the playhead moves without any child
// coming or going in between. This isolates the cost of stepping through a long timeline, in
// contrast to the short Anim above.
void BM_TickLongSparseTimeline(benchmark::State& state) {
    Fixture f;
    auto m = std::make_shared<rt::ModuleData>();
    m->root = "Scene";
    auto& part = m->symbols["Part"];
    part.name = "Part";
    auto& scene = m->symbols["Scene"];
    scene.name = "Scene";
    scene.frameCount = 654;
    for (int i = 0; i < 30; ++i) {
        rt::Placement p;
        p.name = "p" + std::to_string(i);
        p.symbol = "Part";
        p.frames = {1, 654};
        scene.children.push_back(p);
    }
    const std::shared_ptr<const rt::ModuleData> data = m;
    f.runtime.stage().addChild(f.runtime.instantiate(data, "Scene"));
    for (auto _ : state) {
        f.runtime.tick();
    }
}
BENCHMARK(BM_TickLongSparseTimeline)->Unit(benchmark::kMicrosecond);

struct HitScreen {
    Fixture f;
    rt::ClipPtr screen;
    HitScreen() {
        const auto parsed = rt::parseModule(moduleOf500Clips());
        screen = f.runtime.instantiate(parsed.module, parsed.module->root);
        // Trims the screen to 300 clips before it joins the stage. The count is read again on each
        // pass, so the index is the current last child.
        while (screen->numChildren() > 300) {
            screen->removeChildAt(screen->numChildren() - 1);
        }
        f.runtime.stage().addChild(screen);
    }
    // Scatters points over the 1024 by 768 screen without a random source, so each run tests the
    // same ones: i = 1 gives (751, 281). The products are int and overflow once i passes 20505;
    // callers stay below 10000.
    static rt::Point point(int i) {
        return {static_cast<double>((i * 7919) % 1024), static_cast<double>((i * 104729) % 768)};
    }
};

void BM_HitTestPoint10000(benchmark::State& state) {
    HitScreen s;
    const bool shapeFlag = state.range(0) != 0;
    const auto& clips = s.screen->children();
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 10000; ++i) {
            const rt::Point p = HitScreen::point(i);
            // Asks one clip directly, with no search of the tree. The index wraps at 300, so each
            // clip gets 33 or 34 points per iteration. A hit adds 1, and the sum keeps the calls
            // from being optimized away.
            hits += clips[static_cast<std::size_t>(i) % clips.size()]->hitTestPoint(p.x, p.y,
                                                                                    shapeFlag);
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_HitTestPoint10000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PickUnderPointer10000(benchmark::State& state) {
    HitScreen s;
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < 10000; ++i) {
            // Here the runtime must find the clip itself, so the cost includes the search through
            // the stage. A null result means nothing was found and adds 0.
            found += s.f.runtime.clipUnder(HitScreen::point(i)) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PickUnderPointer10000)->Unit(benchmark::kMillisecond);

}  // namespace
