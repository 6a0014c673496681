// Cost of one frame: a busy 1024x768 screen of 300 clips (tiles with number labels, tinted and
// faded discs, turned stars, curved paths, CJK labels, runtime lines), drawn by the renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "app/renderer.h"
#include "support/StageScene.h"

namespace {

// Builds the module as JSON text. The loops append placements to `children`, which is spliced into
// the Screen symbol at the end; each placement names a symbol defined beside it there, so rename
// or remove the two together.
std::string busyScreen() {
    std::string children;
    // Puts a comma before each placement but the first, so the blocks below can be reordered or
    // dropped and the list stays valid JSON.
    auto add = [&](const std::string& placement) {
        if (!children.empty()) {
            children += ",";
        }
        children += placement;
    };
    int clips = 0;
    // Rows of 20, 50 apart across and 60 down: i = 47 is column 7 of row 2, at (390, 160).
    for (int i = 0; i < 100; ++i) {  // 100 tiles, each with its label: 200 clips
        add(R"({"name": "btn)" + std::to_string(i) + R"(", "symbol": "Tile", "x": )" +
            std::to_string(40 + (i % 20) * 50) + R"(, "y": )" + std::to_string(40 + (i / 20) * 60) +
            "}");
        clips += 2;
    }
    // Discs are 24 wide and 25 apart, so they never overlap; the last is centred at x = 30 + 39 *
    // 25 = 1005, still on the stage.
    for (int i = 0; i < 40; ++i) {
        add(R"({"symbol": "Disc", "x": )" + std::to_string(30 + i * 25) +
            R"(, "y": 380, "tint": "#)" + (i % 2 != 0 ? "cc3366" : "3366cc") +
            R"(", "alpha": 0.7})");
        ++clips;
    }
    // Steps of 12 degrees run from 0 to 348, so no two stars share an angle.
    for (int i = 0; i < 30; ++i) {
        add(R"({"symbol": "Star", "x": )" + std::to_string(40 + i * 33) +
            R"(, "y": 470, "rotation": )" + std::to_string(i * 12) + "}");
        ++clips;
    }
    for (int i = 0; i < 20; ++i) {
        add(R"({"symbol": "Leaf", "x": )" + std::to_string(50 + i * 48) +
            R"(, "y": 560, "scaleX": 1.2})");
        ++clips;
    }
    // Text placed straight on the screen, without a symbol. Nine boxes of 112 take 1008 of the
    // 1024 pixels.
    for (int i = 0; i < 9; ++i) {
        add(R"({"text": {"text": "第)" + std::to_string(i + 1) +
            R"(课 二 日", "size": 28, "color": "#203040", "align": "center", "box": [)" +
            std::to_string(i * 112) + R"(, 640, 112, 40]}})");
        ++clips;
    }
    // An empty symbol, named so that the benchmark can find the clip and draw its runtime lines on
    // it.
    add(R"({"name": "board", "symbol": "Board"})");
    ++clips;
    // clips == 300
    return R"({"format": "volume8-module", "version": 1, "root": "Screen",
      "stage": {"width": 1024, "height": 768, "frameRate": 24},
      "symbols": {
        "Screen": {"shapes": [{"items": [{"rect": [0, 0, 1024, 768], "fill": "#fdf6e3"}]}],
                   "children": [)" +
           children + R"(]},
        "Tile": {"shapes": [{"items": [{"rect": [-22, -26, 44, 52], "radius": 8, "fill": "#ffffff",
                   "stroke": 2, "strokeColor": "#586e75"}]}],
                 "children": [{"name": "txt", "text": {"text": "17", "size": 22, "align": "center",
                   "box": [-22, -14, 44, 28]}}]},
        "Disc": {"shapes": [{"items": [{"ellipse": [-12, -12, 24, 24], "fill": "#888888"}]}]},
        "Star": {"shapes": [{"items": [{"polygon": [[0, -15], [4, -5], [15, -5], [6, 2], [10, 13],
                   [0, 6], [-10, 13], [-6, 2], [-15, -5], [-4, -5]], "fill": "#f1c232",
                   "stroke": 1, "strokeColor": "#7f6000"}]}]},
        "Leaf": {"shapes": [{"items": [{"path": [["M", -18, 10], ["Q", -15, -20, 18, -12],
                   ["Q", 10, 15, -18, 10], ["Z"]], "fill": "#93c47d", "stroke": 1}]}]},
        "Board": {}
      }})";
}

void BM_RenderBusyScreen(benchmark::State& state) {
    // The argument is a percentage, as benchmark arguments are integers: 140 means a scale of 1.4.
    const double scale = static_cast<double>(state.range(0)) / 100;
    testsupport::RecordingHost host;
    rt::NullSoundBackend sound;
    rt::Runtime runtime("/nonexistent", host, sound);
    const rt::ModuleParseResult parsed = rt::parseModule(busyScreen());
    if (!parsed.module) {
        state.SkipWithError(parsed.error.c_str());
        return;
    }
    rt::ClipPtr root = runtime.instantiate(parsed.module, "Screen");
    runtime.stage().addChild(root);
    // A zigzag of 50 joined segments, down to 740 at odd points and back to 700 at even ones,
    // ending at x = 20 + 50 * 19.5 = 995.
    rt::Graphics& g = apptest::findClip(*root, "board")->graphics();
    g.lineStyle(6, 0x2aa198, 0.8);
    g.moveTo(20, 700);
    for (int i = 1; i <= 50; ++i) {
        g.lineTo(20 + i * 19.5, i % 2 != 0 ? 740 : 700);
    }
    // Dereferenced without a test because busyScreen always writes a stage.
    const rt::StageInfo info = *parsed.module->stage;
    app::Renderer renderer;
    // The casts cut the fraction off: at 1.4 the target is 1433x1075.
    const int w = static_cast<int>(info.width * scale);
    const int h = static_cast<int>(info.height * scale);
    app::SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    app::ContextPtr cr(cairo_create(target.get()));
    renderer.render(cr.get(), runtime.stage(), info, scale);  // fonts and layouts warm
    for (auto _ : state) {
        renderer.render(cr.get(), runtime.stage(), info, scale);
        // Inside the timed loop, so that drawing cairo may still hold back counts towards the
        // frame.
        cairo_surface_flush(target.get());
    }
    // A literal, the sum 200 + 40 + 30 + 20 + 9 + 1 from busyScreen: update it when a loop there
    // changes.
    state.counters["clips"] = 300;
}
// 100: the stage at 1024x768; 140: full screen on a 1920x1080 display (1434x1075).
BENCHMARK(BM_RenderBusyScreen)->Arg(100)->Arg(140)->Unit(benchmark::kMillisecond);

}  // namespace
