#pragma once

// A screen module loaded from tests/kit/data and put on the stage of a runtime that records
// its trace, driven through the runtime's own input routing.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Korvane/MissingClip.h"
#include "runtime/recording_sound.h"
#include "runtime/runtime.h"
#include "support/RecordingHost.h"

namespace kittest::pieces {

class Screen {
  public:
    explicit Screen(const std::string& module) : runtime(VOLUME8_TEST_DATA, host, sound) {
        runtime.setTracing(true);
        root = runtime.loadModuleNow(module);
        if (root) {
            runtime.stage().addChild(root);
        }
    }

    rt::ClipPtr clip(std::string_view name) const { return root->childByName(name); }
    rt::Point at(std::string_view name) const {
        const rt::ClipPtr c = clip(name);
        return {c->x(), c->y()};
    }

    // Press at `from`, move to `to` and release there.
    void drag(rt::Point from, rt::Point to) {
        runtime.pointerDown(from);
        runtime.pointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        runtime.pointerMove(to);
        runtime.pointerUp(to);
    }
    // Press a clip at its registration point and release it at `to`.
    void drop(std::string_view name, rt::Point to) { drag(at(name), to); }
    void click(rt::Point p) {
        runtime.pointerDown(p);
        runtime.pointerUp(p);
    }

    bool traced(std::string_view part) const {
        return std::any_of(host.traces.begin(), host.traces.end(),
                           [&](const std::string& t) { return t.find(part) != t.npos; });
    }

    testsupport::RecordingHost host;
    rt::RecordingSoundBackend sound;
    rt::Runtime runtime;
    rt::ClipPtr root;
};

// The clip a configuration call reported missing by its throw; "" when it did not throw.
inline std::string Missing(const std::function<void()>& configure) {
    try {
        configure();
    } catch (const Korvane::MissingClip& e) {
        return e.clip();
    }
    return "";
}

inline testing::AssertionResult At(const rt::Clip& c, rt::Point p) {
    if (c.x() == p.x && c.y() == p.y) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << c.name() << " at (" << c.x() << ", " << c.y()
                                       << "), expected (" << p.x << ", " << p.y << ")";
}

}  // namespace kittest::pieces
