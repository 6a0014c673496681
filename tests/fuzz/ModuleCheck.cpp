/*
 * Checks module text in two independent ways: that it survives parsing and writing unchanged, and
 * that a runtime can play it without throwing. Both entry points return an empty string when all
 * is well and a description of the problem otherwise. Text that does not parse is judged by the
 * first alone; the second passes over it. The playing is driven by numbers derived from the text
 * itself, so a given input repeats the same sequence of calls.
 */
#include "ModuleCheck.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>

#include "runtime/module.h"
#include "runtime/recording_sound.h"
#include "runtime/runtime.h"

namespace fuzztest {

std::string checkModuleText(std::string_view text, bool& valid, std::string& error) {
    rt::ModuleParseResult first = rt::parseModule(text);
    valid = first.module != nullptr;
    error = first.error;
    // Rejection is an acceptable outcome as long as it comes with a message. Both out parameters
    // are already set, so the caller can tell it from an accepted module.
    if (!valid) {
        return first.error.empty() ? "rejected without a message" : "";
    }
    if (!first.error.empty()) {
        return "a module and an error: " + first.error;
    }
    std::string written = rt::writeModule(*first.module);
    rt::ModuleParseResult second = rt::parseModule(written);
    if (!second.module) {
        return "written module does not parse: " + second.error + "\n" + written;
    }
    if (!(*second.module == *first.module)) {
        return "written module parses to a different module:\n" + written;
    }
    // Equal modules must also give identical text, so writing is stable after one round.
    if (rt::writeModule(*second.module) != written) {
        return "writing again gives different text:\n" + written;
    }
    return "";
}

namespace {

// A small deterministic stream of numbers drawn from the input.
class Draws {
  public:
    explicit Draws(std::string_view text) {
        // Reading the bytes as unsigned char keeps values above 127 from being sign-extended into
        // the high bits of the state.
        for (unsigned char c : text) {
            state_ = (state_ ^ c) * 0x100000001b3ULL;
        }
    }
    std::uint64_t next() {
        state_ ^= state_ >> 29;
        state_ *= 0xbf58476d1ce4e5b9ULL;
        state_ ^= state_ >> 32;
        return state_;
    }
    double within(double low, double high) {
        // The remainder runs from 0 to 10006, so both low and high can be returned; 5003 gives the
        // midpoint.
        return low + (high - low) * static_cast<double>(next() % 10007) / 10006.0;
    }

  private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string exerciseModuleText(std::string_view text, const DrawFrame& draw) {
    const rt::ModuleParseResult parsed = rt::parseModule(text);
    if (!parsed.module) {
        return "";
    }
    const rt::ModuleData& m = *parsed.module;
    try {
        rt::Host host;
        rt::RecordingSoundBackend sound;
        rt::Runtime runtime("/nonexistent/asset-root", host, sound);
        runtime.setTracing(true);
        if (m.stage) {
            runtime.setStageInfo(*m.stage);
        }
        rt::ClipPtr root = runtime.instantiate(parsed.module, m.root);
        if (!root) {
            return "the root symbol made no clip";
        }
        runtime.stage().addChild(root);
        // Code may make an instance of any symbol: a few of them join the stage too.
        int extra = 0;
        for (const auto& [name, symbol] : m.symbols) {
            (void)symbol;
            // Stops at three clips made; a null instance does not count. The root symbol can be
            // among them, nested in its own clip.
            if (extra == 3) {
                break;
            }
            if (rt::ClipPtr clip = runtime.instantiate(parsed.module, name)) {
                root->addChild(clip);
                ++extra;
            }
        }
        Draws draws(text);
        // The area is measured once, and a root without bounds falls back to a full 1024 by 768.
        // The margin of 10 lets points land just outside.
        const rt::Rect area = root->bounds().value_or(rt::Rect{0, 0, 1024, 768});
        auto point = [&] {
            // Braces evaluate left to right, so x is always drawn before y and the sequence stays
            // repeatable.
            return rt::Point{draws.within(area.x - 10, area.right() + 10),
                             draws.within(area.y - 10, area.bottom() + 10)};
        };
        for (int step = 0; step < 6; ++step) {
            runtime.tick();
            // Gives -1 up to the last frame: with 20 frames the remainder is 0 to 21. As frames
            // count from 1, this also tries two targets before the start.
            const int frame = static_cast<int>(draws.next() % (root->totalFrames() + 2)) - 1;
            if (draws.next() % 2 == 0) {
                root->gotoAndPlay(frame);
            } else {
                root->gotoAndStop(frame);
            }
            for (const auto& [label, at] : m.symbols.at(m.root).labels) {
                (void)at;
                if (draws.next() % 4 == 0) {
                    root->gotoAndPlay(label);
                }
            }
            const rt::Point p = point();
            runtime.pointerDown(p);
            // Drags can start on steps 0, 2 and 4, with the flag true on 0 and 4, so both forms
            // are tried.
            if (rt::Clip* under = runtime.clipUnder(p); under && step % 2 == 0) {
                under->startDrag(step % 4 == 0);
            }
            runtime.pointerMove(point());
            (void)runtime.dropTarget();
            runtime.pointerUp(point());
            (void)root->bounds();
            if (draw) {
                draw(runtime.stage(), runtime.stageInfo());
            }
        }
        root->stopDrag();
        runtime.stopTree(*root);
        runtime.tick();
        if (draw) {
            draw(runtime.stage(), runtime.stageInfo());
        }
    } catch (const std::exception& e) {
        return std::string("running the module threw: ") + e.what();
    }
    return "";
}

}  // namespace fuzztest
