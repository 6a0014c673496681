// A Print_Jump check over 100 painted cells, and one pointer move while a link line is being
// drawn (the rubber band redraw plus the runtime's routing on a screen of `clips` clips).

#include <string>

#include <benchmark/benchmark.h>

#include "KitFixture.h"
#include "Korvane/Games/Link_Single.h"
#include "Korvane/Games/Print_Jump.h"

namespace {

using kittest::KitWorld;
using kittest::ModuleBuilder;

// Lays the cells out in rows of 20, 45 apart: cell 23 is column 3 of row 1, at (175, 85). The
// clips go straight onto the root "game1", so they can be found by prefix and index.
ModuleBuilder Grid(const std::string& prefix, int count, int frames) {
    ModuleBuilder m("game1");
    m.Item("Cell", {-20, -20, 40, 40}, false, frames);
    for (int i = 0; i < count; ++i) {
        m.Place("game1", prefix + std::to_string(i), "Cell", 40 + 45.0 * (i % 20),
                40 + 45.0 * (i / 20));
    }
    return m;
}

void BM_PrintJumpCheck100(benchmark::State& state) {
    KitWorld world;
    world.Runtime().setTracing(false);
    ModuleBuilder m = Grid("btn", 100, 6);
    m.Item("Swatch", {-20, -20, 40, 40}, false, 2);
    for (int k = 0; k < 4; ++k) {
        m.Place("game1", "btnC" + std::to_string(k), "Swatch", 950, 100 + 50.0 * k);
    }
    const rt::ClipPtr root = world.Load(m);
    Korvane::Games::Key key;
    for (int i = 0; i < 100; ++i) {
        // The entries run 2, 3, 4, 5 and repeat, so frame 1, the unpainted look, is never the
        // right answer.
        key.emplace_back(i % 4 + 2);
    }
    Korvane::Games::Print_Jump game;
    game.InitGame("btn", 100, 4, key, root, "btnC");
    // Paints by setting frames directly with the key's own formula, which makes each cell match
    // its entry without simulated clicks.
    for (int i = 0; i < 100; ++i) {
        root->childByName("btn" + std::to_string(i))->gotoAndStop(i % 4 + 2);
    }
    bool pass = false;
    for (auto _ : state) {
        pass = game.Check();
        benchmark::DoNotOptimize(pass);
    }
    // Tested after the timed loop, so a failing check shows up as an error and not as a plausible
    // timing.
    if (!pass) {
        state.SkipWithError("the painted grid should pass");
    }
}
BENCHMARK(BM_PrintJumpCheck100);

void BM_PointerMoveWhileDrawing(benchmark::State& state) {
    KitWorld world;
    world.Runtime().setTracing(false);
    const int clips = static_cast<int>(state.range(0));
    const rt::ClipPtr root = world.Load(Grid("p", clips, 1));
    Korvane::Games::Link_Single game;
    game.Init("p", Korvane::Games::Key(6, -1), root);
    rt::Runtime& rt = world.Runtime();
    // The click lands on p0's registration point and starts the line that the moves below then
    // stretch.
    if (state.range(1)) {
        world.Click({root->childByName("p0")->x(), root->childByName("p0")->y()});
    }
    double x = 0;
    for (auto _ : state) {
        // x climbs by 7 up to 903 and then returns to 0, while y follows from 300 to about 390, so
        // successive moves never repeat a point.
        x = x > 900 ? 0 : x + 7;
        rt.pointerMove({x, 300 + x / 10});
    }
    if (state.range(1) && !root->childAt(root->numChildren() - 1)->graphics().empty()) {
        state.counters["segments"] = 1;
    }
}
// drawing 0: the same move with no line pending, the routing alone.
BENCHMARK(BM_PointerMoveWhileDrawing)
    ->ArgsProduct({{6, 100}, {1, 0}})
    ->ArgNames({"clips", "drawing"});

}  // namespace
