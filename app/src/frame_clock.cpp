#include "app/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
double periodOf(double fps) {
    // A nonsensical rate falls back to the volume's usual 24 frames per second.
    if (!std::isfinite(fps) || fps <= 0) {
        fps = 24;
    }
    return 1000.0 / std::clamp(fps, 1.0, 240.0);
}
}  // namespace

FrameClock::FrameClock(double framesPerSecond, double nowMs)
    : period_(periodOf(framesPerSecond)), next_(nowMs + period_) {}

double FrameClock::msUntilTick(double nowMs) const {
    return std::max(0.0, next_ - nowMs);
}

bool FrameClock::takeTick(double nowMs) {
    if (nowMs < next_) {
        return false;
    }
    next_ += period_;
    if (next_ <= nowMs) {
        next_ = nowMs + period_;  // stalled: drop the ticks that were missed
    }
    return true;
}

}  // namespace app
