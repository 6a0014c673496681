// Building a symbol's timeline: a long animation whose named children come and go, 50 on each
// frame. Its cost must grow in proportion to the placements (the load happens on the frame
// thread, so the window waits for it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/module.h"
#include "runtime/runtime.h"

namespace {

constexpr int kOnEachFrame = 50;

rt::ModuleData animationOf(int placements) {
    rt::ModuleData m;
    m.root = "Scene";
    m.symbols["Dot"].name = "Dot";
    auto& scene = m.symbols["Scene"];
    scene.name = "Scene";
    scene.frameCount = placements / kOnEachFrame;
    scene.children.reserve(static_cast<std::size_t>(placements));
    for (int i = 0; i < placements; ++i) {
        rt::Placement p;
        p.name = "dot" + std::to_string(i);
        p.symbol = "Dot";
        const int frame = i / kOnEachFrame + 1;
        p.frames = {frame, frame};
        scene.children.push_back(std::move(p));
    }
    return m;
}

void BM_InstantiateNamedPlacements(benchmark::State& state) {
    rt::Host host;
    rt::NullSoundBackend sound;
    rt::Runtime runtime(std::filesystem::temp_directory_path(), host, sound);
    const rt::ModuleData data = animationOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // A module of its own each time: the runtime keeps one timeline per loaded symbol.
        auto module = std::make_shared<const rt::ModuleData>(data);
        state.ResumeTiming();
        rt::ClipPtr scene = runtime.instantiate(module, "Scene");
        if (!scene || scene->numChildren() != kOnEachFrame) {
            state.SkipWithError("the scene did not place its first frame");
            break;
        }
        benchmark::DoNotOptimize(scene);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_InstantiateNamedPlacements)
    ->RangeMultiplier(2)
    ->Range(12500, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Complexity(benchmark::oN);

}  // namespace
