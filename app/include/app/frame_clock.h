#pragma once

namespace app {

// Schedules frame ticks at a fixed rate. After a stall the missed ticks are dropped: one tick
// is due at once and the next a full period later, so ticks never bunch up.
class FrameClock {
  public:
    FrameClock(double framesPerSecond, double nowMs);

    double periodMs() const { return period_; }
    // Milliseconds until the next tick is due; 0 when it is due now.
    double msUntilTick(double nowMs) const;
    // Whether a tick is due at `nowMs`; if so it is taken and the next one scheduled.
    bool takeTick(double nowMs);

  private:
    double period_;
    double next_;
};

}  // namespace app
