// The drawing board's frame tick with a full board, and the count check of the largest count
// screen (48 areas, 16 pieces).

#include <string>

#include <benchmark/benchmark.h>

#include "KitFixture.h"
#include "Korvane/Games/Drag_Free_NoCopy_CountAreaV2.h"
#include "Korvane/Games/DrawingBoard.h"

namespace {

using kittest::KitWorld;
using kittest::ModuleBuilder;

// Swatches sit inside ColorBoard and thickness buttons inside Region, so both are children of a
// child of the root. Swatch names start at btnC0 but thickness names at btnL1.
ModuleBuilder BoardScreen() {
    ModuleBuilder m("draw");
    m.Item("Backdrop", {0, 0, 1024, 768})
        .Item("Board", {0, 0, 800, 500})
        .Item("ColorBoard", {0, 0, 100, 200})
        .Item("Swatch", {0, 0, 40, 40}, false, 2)
        .Item("Thickness", {0, 0, 50, 50}, false, 2)
        .Item("Pen", {-5, -30, 10, 30}, false, 6);
    m.Symbol("Region");
    for (int k = 0; k < 4; ++k) {
        m.Place("ColorBoard", "btnC" + std::to_string(k), "Swatch", 10, 10 + 45.0 * k);
        m.Place("Region", "btnL" + std::to_string(k + 1), "Thickness", 60.0 * k, 0);
    }
    m.Place("draw", "bg", "Backdrop", 0, 0)
        .Place("draw", "mcBoard", "Board", 100, 100)
        .Place("draw", "mcColorBoard", "ColorBoard", 910, 100)
        .Place("draw", "region", "Region", 100, 650)
        .Place("draw", "mcPen", "Pen", 0, 0);
    return m;
}

// One frame tick of a board holding 200 strokes of ten samples each (2000 segments). With
// range(0) == 1 the pointer rests off the board, so the cursor rule tests every segment.
void BM_DrawingBoardTick(benchmark::State& state) {
    KitWorld world;
    world.Runtime().setTracing(false);
    const rt::ClipPtr root = world.Load(BoardScreen());
    Korvane::Games::DrawingBoard board;
    board.InitDrawWithTools(root);
    rt::Runtime& rt = world.Runtime();
    // Strokes start in ten rows of 20: stroke 45 is column 5 of row 2, at (310, 210). The last row
    // starts at y 525 and the last column at x 842, so the strokes stay within the board, which
    // spans (100, 100) to (900, 600).
    for (int s = 0; s < 200; ++s) {
        const double x0 = 120 + (s % 20) * 38.0;
        const double y0 = 120 + (s / 20) * 45.0;
        rt.pointerMove({x0, y0});
        rt.tick();
        rt.pointerDown({x0, y0});
        // Each step moves, ticks, then moves half a unit further without a tick, so the board gets
        // more pointer moves than frames. The y offset cycles 4, 8, 0; at i = 9 it is 0, which is
        // why the release at (x0 + 27, y0) matches the last ticked point.
        for (int i = 1; i < 10; ++i) {
            rt.pointerMove({x0 + 3.0 * i, y0 + 4.0 * (i % 3)});
            rt.tick();
            rt.pointerMove({x0 + 3.0 * i + 0.5, y0 + 4.0 * (i % 3)});
        }
        rt.pointerUp({x0 + 27, y0});
    }
    // Counted before the timed loop and reported, so a reader can see how much the tick really had
    // to handle.
    const std::size_t segments = board.StrokeLayer()->graphics().segments().size();
    // (50, 50) lies above and left of the board's corner at (100, 100); (500, 300) lies on the
    // board.
    rt.pointerMove(state.range(0) ? rt::Point{50, 50} : rt::Point{500, 300});
    for (auto _ : state) {
        rt.tick();
    }
    state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(BM_DrawingBoardTick)->Arg(0)->Arg(1)->ArgName("offBoard");

// Count check: 48 areas in a 8 x 6 grid, 16 pieces spread over them.
void BM_CountCheck48x16(benchmark::State& state) {
    KitWorld world;
    world.Runtime().setTracing(false);
    ModuleBuilder m("count");
    m.Item("Cell", {0, 0, 100, 100}).Item("Fly", {-15, -15, 30, 30});
    for (int i = 0; i < 48; ++i) {
        m.Place("count", "Area" + std::to_string(i), "Cell", 100.0 * (i % 8), 100.0 * (i / 8));
    }
    Korvane::Games::Key key(48, 0);
    for (int i = 0; i < 16; ++i) {
        // 7 and 48 share no factor, so the 16 pieces land on 16 different cells. Piece 10 goes to
        // cell 70 % 48 = 22, column 6 of row 2, centred at (650, 250).
        const int cell = (i * 7) % 48;
        m.Place("count", "Btn" + std::to_string(i), "Fly", 100.0 * (cell % 8) + 50,
                100.0 * (cell / 8) + 50);
        // The key is counted up as pieces are placed, so it stays right even if a changed stride
        // puts two pieces in one cell.
        key[cell] = key[cell].number().value_or(0) + 1;
    }
    const rt::ClipPtr root = world.Load(m);
    Korvane::Games::Drag_Free_NoCopy_CountAreaV2 game;
    game.InitGame("Btn", "Area", 16, 48, key, root);
    bool pass = false;
    for (auto _ : state) {
        pass = game.Check();
        benchmark::DoNotOptimize(pass);
    }
    if (!pass) {
        state.SkipWithError("the count check should pass");
    }
}
BENCHMARK(BM_CountCheck48x16);

}  // namespace
