// The kit's hot paths at the volume's largest sizes: a check over 45 palette items and 30 target
// areas, and a drag across a screen of 300 clips from press to release.

#include <benchmark/benchmark.h>

#include "KitFixture.h"
#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/Drag_FillNumCopy.h"

namespace {

using kittest::KitWorld;
using kittest::ModuleBuilder;
using Korvane::Games::Key;
using Korvane::Games::Labels;

constexpr int kItems = 45;
constexpr int kAreas = 30;

rt::Point AreaAt(int i) {
    return {60.0 + 60 * (i % 15), 80.0 + 80 * (i / 15)};
}
rt::Point ItemAt(int i) {
    return {40.0 + 21 * i, 700};
}

// Areas, palette items (or tiles), decorations up to `clips` placed clips, the copy host on top.
ModuleBuilder Screen(int clips) {
    ModuleBuilder m("game1");
    m.Item("Area", {-20, -20, 40, 40}, true).Item("Num", {-10, -10, 20, 20}, true);
    m.Item("Deco", {-5, -5, 10, 10});
    m.Symbol("Host");
    int placed = 0;
    for (int i = 0; placed < clips - kAreas - kItems - 1; ++i, ++placed) {
        m.Place(m.Root(), "", "Deco", 5.0 + 13 * (i % 78), 300.0 + 7 * (i / 78));
    }
    for (int i = 0; i < kAreas; ++i) {
        m.Place(m.Root(), "area" + std::to_string(i), "Area", AreaAt(i).x, AreaAt(i).y);
    }
    for (int i = 0; i < kItems; ++i) {
        m.Place(m.Root(), "btn" + std::to_string(i), "Num", ItemAt(i).x, ItemAt(i).y);
    }
    m.Place(m.Root(), "host", "Host", 0, 0);
    return m;
}

Labels Numbers(int n) {
    Labels labels;
    for (int i = 0; i < n; ++i) {
        labels.emplace_back(i);
    }
    return labels;
}

void BM_FillNumCopyCheck(benchmark::State& state) {
    KitWorld world;
    const rt::ClipPtr root = world.Load(Screen(kAreas + kItems + 1));
    Korvane::Games::Drag_FillNumCopy game;
    Key key;
    for (int i = 0; i < kAreas; ++i) {
        key.emplace_back(i);
    }
    game.Init("btn", "area", Numbers(kItems), std::vector<int>(kItems, 2), key, root);
    // One copy on every area, and one more on each of the first 15: 45 copies to walk.
    for (int i = 0; i < kAreas + 15; ++i) {
        world.Drag(ItemAt(i % kAreas), AreaAt(i % kAreas));
    }
    world.Runtime().setTracing(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Check());
    }
}
BENCHMARK(BM_FillNumCopyCheck);

void BM_FillNumCheck(benchmark::State& state) {
    KitWorld world;
    const rt::ClipPtr root = world.Load(Screen(kAreas + kItems + 1));
    Korvane::Games::Drag_FillNum game;
    Key key;
    for (int i = 0; i < kAreas; ++i) {
        key.emplace_back(i);
    }
    game.Init("btn", "area", Numbers(kItems), key, root);
    for (int i = 0; i < kAreas; ++i) {
        world.Drag(ItemAt(i), AreaAt(i));
    }
    world.Runtime().setTracing(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Check());
    }
}
BENCHMARK(BM_FillNumCheck);

// Press a tile, ten pointer moves across the screen, release onto an area (snap); the next
// iteration drags it back.
void BM_DragAcross300Clips(benchmark::State& state) {
    KitWorld world;
    const rt::ClipPtr root = world.Load(Screen(300));
    Korvane::Games::Drag_FillNum game;
    game.Init("btn", "area", Numbers(kItems), Key(kAreas, 0), root);
    world.Runtime().setTracing(false);
    rt::Point from = AreaAt(0);
    rt::Point to = AreaAt(29);
    world.Drag(ItemAt(0), from);
    for (auto _ : state) {
        world.Press(from);
        for (int i = 1; i <= 10; ++i) {
            world.Move({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
        }
        world.Release(to);
        std::swap(from, to);
    }
    if (root->childByName("btn0")->x() != from.x) {
        state.SkipWithError("the tile did not follow the drags");
    }
}
BENCHMARK(BM_DragAcross300Clips);

}  // namespace
