#pragma once

#include "Korvane/Games/Listeners.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// The colour gate of a gated mechanic: closed at creation, opened by the first click on the
// gate clip (color0), never closed by a reset or a check. Each mechanic holds its own gate, so
// two mechanics sharing one gate clip open at the same click, each through its own listener.
// The gate clip's look is its own art; the gate never changes it.
//
//     gate_.Attach(color);                 // in the configuration call
//     if (!gate_.IsOpen()) return;         // in an item's click handler
class ColorGate {
  public:
    ColorGate() = default;
    ColorGate(const ColorGate&) = delete;
    ColorGate& operator=(const ColorGate&) = delete;

    // Listens for clicks on `gate`; a null gate leaves the gate closed.
    void Attach(const rt::ClipPtr& gate);
    bool IsOpen() const { return open_; }
    // Only for the one mechanic with an operation that sets the flag.
    void SetOpen(bool open) { open_ = open; }

  private:
    bool open_ = false;
    Listeners listeners_;
};

}  // namespace Korvane::Games
