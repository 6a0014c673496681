// Parsing and writing a module file of 500 placed clips (a busy screen).
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/module.h"

namespace {

// Each entry carries a fractional position, a rotation, a scale and a frame range, which gives the
// parser and writer more to handle than bare placements. For i = 30 the entry has x 202.5, y
// 38.25, rotation 30 and frames 1 to 20.
std::string moduleOf500Clips() {
    std::string children;
    for (int i = 0; i < 500; ++i) {
        if (i > 0) {
            children += ",\n";
        }
        const std::string n = std::to_string(i);
        children += R"({"name": "tile)" + n + R"(", "symbol": "Tile", "x": )" +
                    std::to_string(i % 25 * 40.5) + R"(, "y": )" + std::to_string(i / 25 * 38.25) +
                    R"(, "rotation": )" + std::to_string(i % 7 * 15) + R"(, "scaleX": 0.75, )" +
                    R"("frames": [)" + std::to_string(i % 3 + 1) + R"(, 20]})";
    }
    return R"({"format": "volume8-module", "version": 1, "root": "Screen",
  "symbols": {
    "Screen": {"className": "lessons.lesson01.Screen1", "frameCount": 20,
               "labels": {"start": 1, "end": 20}, "stops": [1, 20],
               "shapes": [{"items": [{"rect": [0, 0, 1024, 768], "fill": "#ffeecc"}]}],
               "children": [)" +
           children + R"(]},
    "Tile": {"frameCount": 2, "stops": [1],
             "shapes": [{"items": [{"rect": [-20, -20, 40, 40], "radius": 6, "fill": "#ffffff",
                                    "stroke": 2, "strokeColor": "#333333"}]},
                        {"frames": 2, "items": [{"ellipse": [-15, -15, 30, 30], "fill": "#ff0000"}]}],
             "children": [{"name": "label", "text": {"text": "7", "align": "center",
                                                     "box": [-20, -12, 40, 24]}}]}}})";
}

void BM_ParseModule500Clips(benchmark::State& state) {
    const std::string text = moduleOf500Clips();
    for (auto _ : state) {
        // The result lives inside the loop body, so releasing the parsed module is part of the
        // measured time.
        auto result = rt::parseModule(text);
        if (!result.module) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(result.module);
    }
    // Bytes per pass times the number of passes lets the library report throughput. The signed
    // casts match the parameter type.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseModule500Clips)->Unit(benchmark::kMicrosecond);

void BM_WriteModule500Clips(benchmark::State& state) {
    auto parsed = rt::parseModule(moduleOf500Clips());
    // The timed loop dereferences the module, so a failed parse must return before reaching it.
    if (!parsed.module) {
        state.SkipWithError(parsed.error.c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::writeModule(*parsed.module));
    }
}
BENCHMARK(BM_WriteModule500Clips)->Unit(benchmark::kMicrosecond);

}  // namespace
