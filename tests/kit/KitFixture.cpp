/*
 * Writes built modules to disk and loads them through the runtime, then drives and observes them:
 * pointer helpers feed the runtime, and the host collects the trace lines that tests take out.
 */
#include "KitFixture.h"

#include <stdexcept>

namespace kittest {

KitWorld::KitWorld() {
    runtime_ = std::make_unique<rt::Runtime>(root_.path(), host_, sound_);
    runtime_->setTracing(true);
}

rt::ClipPtr KitWorld::Load(const ModuleBuilder& module) {
    // The counter gives each load its own file name, so one world can hold several modules.
    const std::string url = "m" + std::to_string(++modules_) + std::string(rt::kModuleExtension);
    root_.Write(url, module.Data());
    rt::ClipPtr clip = runtime_->loadModuleNow(url);
    if (!clip) {
        throw std::runtime_error("fixture module did not load: " +
                                 (host_.traces.empty() ? std::string() : host_.traces.back()));
    }
    runtime_->stage().addChild(clip);
    return clip;
}

void KitWorld::Drag(rt::Point from, rt::Point to) {
    Press(from);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
        // With four steps, a drag from x 0 to 100 moves through 25, 50, 75 and 100.
        Move({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
    }
    Release(to);
}

rt::Point KitWorld::Centre(const rt::Clip& clip) {
    const auto b = clip.bounds();
    // A clip without bounds falls back to its own position.
    return b ? rt::Point{b->x + b->width / 2, b->y + b->height / 2} : rt::Point{clip.x(), clip.y()};
}

std::vector<std::string> KitWorld::TakeTrace() {
    std::vector<std::string> lines;
    lines.swap(host_.traces);
    return lines;
}

}  // namespace kittest
