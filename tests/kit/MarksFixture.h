#pragma once

// Screens for the click, colouring and link mechanics' tests: families of boxes in a row, a
// gate clip color0, all on a screen root at the stage origin, driven through the runtime's
// pointer routing.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "KitFixture.h"
#include "runtime/runtime.h"

namespace kittest::marks {

using kittest::KitWorld;
using kittest::ModuleBuilder;

inline constexpr rt::Point kGate{900, 700};

// A family of `count` boxes named prefix + i (50 x 50, centred on their registration point),
// row `row` of the screen, each with `frames` frames.
inline ModuleBuilder& Family(ModuleBuilder& m, const std::string& prefix, int count, int frames,
                             double row) {
    const std::string symbol = "Sym_" + prefix;
    m.Item(symbol, {-25, -25, 50, 50}, false, frames);
    for (int i = 0; i < count; ++i) {
        m.Place(m.Root(), prefix + std::to_string(i), symbol, 50 + 70.0 * (i % 12),
                row + 70.0 * (i / 12));
    }
    return m;
}

inline ModuleBuilder& Gate(ModuleBuilder& m) {
    m.Item("Gate", {-25, -25, 50, 50}, false, 2);
    m.Place(m.Root(), "color0", "Gate", kGate.x, kGate.y);
    return m;
}

// A loaded screen and pointer helpers by clip name.
class Screen {
  public:
    explicit Screen(const ModuleBuilder& m) : root(world.Load(m)) {}

    rt::ClipPtr Child(std::string_view name) const { return root->childByName(name); }
    rt::Point At(std::string_view name) const {
        const rt::ClipPtr c = Child(name);
        return {c->x(), c->y()};
    }
    void Click(std::string_view name) { world.Click(At(name)); }
    void ClickGate() { world.Click(kGate); }
    void Move(rt::Point p) { world.Move(p); }
    std::vector<int> Frames(const std::string& prefix, int count) const {
        std::vector<int> frames;
        for (int i = 0; i < count; ++i) {
            frames.push_back(Child(prefix + std::to_string(i))->currentFrame());
        }
        return frames;
    }
    bool Traced(std::string_view part) {
        for (auto& line : world.TakeTrace()) {
            kept.push_back(std::move(line));
        }
        return std::any_of(kept.begin(), kept.end(),
                           [&](const std::string& t) { return t.find(part) != t.npos; });
    }
    std::vector<std::string> Trace() {
        auto lines = world.TakeTrace();
        kept.insert(kept.end(), lines.begin(), lines.end());
        return lines;
    }

    KitWorld world;
    rt::ClipPtr root;
    std::vector<std::string> kept;
};

}  // namespace kittest::marks
