// What a frame costs on real screens, at the stage's size, full screen on a 1920x1080 display
// and on a 3840x2160 one: the full redraw of the screen, and the mean incremental frame while
// a tile is dragged (lesson 14 game1), the praise animation plays over it, the pen draws on a
// drawing board (lesson 15 game1) and a copy is dragged out of a copy panel (lesson 14
// tanmi2); frames that show no change are not counted. One process, so the figures compare.
// Prints
//   render CASE WIDTHxHEIGHT: full F ms, frame T ms
// and the first frame of every screen reached (its load, set-up and full draw), with the
// slowest split:
//   first-frame SCREEN: T ms: parse P ms, set-up S ms, draw D ms
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/ScreenPlay.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string at(double x, double y) {
    return std::to_string(x) + " " + std::to_string(y);
}

struct Case {
    const char* name;
    int lesson;
    const char* section;
    int nextHops;
    // Brings the screen to where the measured frames start.
    std::function<void(apptest::ScreenPlay&)> prepare;
    // Frame `i`'s change.
    std::function<void(apptest::ScreenPlay&, int)> step;
};

double meanFull(app::Renderer& renderer, cairo_surface_t* target, apptest::ScreenPlay& play) {
    constexpr int kRuns = 10;
    const auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i) {
        renderer.renderFrame(target, play.stage(), play.stageInfo(), true);
    }
    return msSince(start) / kRuns;
}

void measure(const Case& c, int width, int height) {
    constexpr int kFrames = 40;
    apptest::ScreenPlay play(c.lesson, c.section, c.nextHops);
    if (!play.error.empty() || !play.find("screen")) {
        std::fprintf(stderr, "%s: the screen did not open\n%s\n", c.name, play.error.c_str());
        return;
    }
    c.prepare(play);
    app::SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    app::Renderer renderer;
    renderer.renderFrame(target.get(), play.stage(), play.stageInfo(), true);  // fonts warm
    const double full = meanFull(renderer, target.get(), play);
    double frames = 0;
    int changed = 0;
    for (int i = 0; i < kFrames; ++i) {
        c.step(play, i);
        const auto start = Clock::now();
        const app::FrameDamage damage =
            renderer.renderFrame(target.get(), play.stage(), play.stageInfo());
        const double ms = msSince(start);
        if (!damage.rects.empty()) {  // a frame that shows no change costs next to nothing
            frames += ms;
            ++changed;
        }
    }
    if (changed == 0) {
        std::fprintf(stderr, "%s: no frame changed\n", c.name);
        return;
    }
    std::printf("render %s %dx%d: full %.2f ms, frame %.2f ms\n", c.name, width, height, full,
                frames / changed);
    std::fflush(stdout);
}

// Presses on a clip and drags it `dx` stage pixels a frame along a line.
Case dragCase(const char* name, int lesson, const char* section, int hops, std::string setup,
              std::string clip, double dx, double dy) {
    auto origin = std::make_shared<std::pair<double, double>>();
    return {name,
            lesson,
            section,
            hops,
            [=](apptest::ScreenPlay& play) {
                play.run(setup);
                std::sscanf(play.centre(clip).c_str(), "%lf %lf", &origin->first, &origin->second);
                play.run("press " + at(origin->first, origin->second));
            },
            [=](apptest::ScreenPlay& play, int i) {
                play.run("move " + at(origin->first + dx * (i + 1), origin->second + dy * (i + 1)) +
                         "\ntick");
            }};
}

struct FirstFrame {
    double total = 0;
    double draw = 0;
    std::string screen;
    std::string moduleText;
};

// The screen's module parsed again from its file form.
double parseMs(const std::string& moduleText) {
    constexpr int kRuns = 5;
    const auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i) {
        if (!rt::parseModule(moduleText).module) {
            return 0;
        }
    }
    return msSince(start) / kRuns;
}

// The first frame of a screen: its load, its set-up and its full draw, at 1440x1080, over the
// screens each section's button opens and those its Next chain leads to. The slowest are split
// into the parse of the screen's module (written back to its file form), its draw (a second
// full redraw just after) and its set-up: the rest (the file read, the screen's code, text
// layout, what the first draw measures besides).
void measureFirstFrames() {
    constexpr int kLessons = 28;
    constexpr int kMaxHops = 16;
    constexpr std::size_t kSlowest = 5;
    std::vector<FirstFrame> frames;
    app::SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1440, 1080));
    // One renderer for the whole run, as the launcher has: its fonts are loaded once.
    app::Renderer renderer;
    for (int lesson = 1; lesson <= kLessons; ++lesson) {
        for (const char* section : {"a1", "a2", "a3", "a4"}) {
            apptest::ScreenPlay play(lesson, "", 0);
            renderer.renderFrame(target.get(), play.stage(), play.stageInfo(), true);  // warm
            int hop = 0;
            const auto open = [&](const std::string& script) {
                const rt::Clip* before = play.find("screen").get();
                const auto start = Clock::now();
                if (!play.run(script)) {
                    return false;
                }
                renderer.renderFrame(target.get(), play.stage(), play.stageInfo());
                const double ms = msSince(start);
                const rt::ClipPtr now = play.find("screen");
                if (!now || now.get() == before) {
                    return false;
                }
                const auto drawStart = Clock::now();
                renderer.renderFrame(target.get(), play.stage(), play.stageInfo(), true);
                const double draw = msSince(drawStart);
                frames.push_back({ms, draw,
                                  "lesson " + std::to_string(lesson) + " " + section + " +" +
                                      std::to_string(hop),
                                  now->module() ? rt::writeModule(*now->module()) : ""});
                return true;
            };
            if (!open(std::string("click menu/") + section + "\ntick")) {
                continue;
            }
            for (hop = 1; hop <= kMaxHops && play.find("screen/btnNext"); ++hop) {
                if (!open("click screen/btnNext\ntick")) {
                    break;
                }
            }
        }
    }
    if (frames.empty()) {
        std::fprintf(stderr, "first frames: no screen opened\n");
        return;
    }
    std::sort(frames.begin(), frames.end(),
              [](const FirstFrame& a, const FirstFrame& b) { return a.total < b.total; });
    std::printf("first-frame 1440x1080: %zu screens opened, median %.2f ms, max %.2f ms\n",
                frames.size(), frames[frames.size() / 2].total, frames.back().total);
    for (std::size_t i = 0; i < std::min(kSlowest, frames.size()); ++i) {
        const FirstFrame& f = frames[frames.size() - 1 - i];
        const double parse = parseMs(f.moduleText);
        std::printf("first-frame %s: %.2f ms: parse %.2f ms, set-up %.2f ms, draw %.2f ms\n",
                    f.screen.c_str(), f.total, parse, f.total - parse - f.draw, f.draw);
    }
}

}  // namespace

int main() {
    const Case cases[] = {
        dragCase("drag", 14, "a3", 0, "tick", "screen/btn0", 6, -5),
        {"praise", 14, "a3", 0,
         [](apptest::ScreenPlay& play) {
             const char* puts[][2] = {{"btn0", "area0"}, {"btn3", "area1"}, {"btn5", "area2"},
                                      {"btn1", "area3"}, {"btn2", "area4"}, {"btn4", "area5"}};
             for (const auto& put : puts) {
                 play.run(std::string("drag screen/") + put[0] + " screen/" + put[1]);
             }
             play.run("click screen/btnCheck\ntick 2");
         },
         [](apptest::ScreenPlay& play, int) { play.run("tick"); }},
        {"pen", 15, "a3", 0,
         [](apptest::ScreenPlay& play) { play.run("move 200 300\ntick\npress 200 300"); },
         [](apptest::ScreenPlay& play, int i) {
             play.run("move " + at(200 + i * 12, 300 + (i % 4) * 9) + "\ntick");
         }},
        dragCase("copy-drag", 14, "a2", 1, "click screen/btnMenu\ntick", "screen/panelHost/btn7",
                 -12, 3),
    };
    const int sizes[][2] = {{1024, 768}, {1440, 1080}, {2880, 2160}};
    for (const Case& c : cases) {
        for (const auto& size : sizes) {
            measure(c, size[0], size[1]);
        }
    }
    measureFirstFrames();
    return 0;
}
