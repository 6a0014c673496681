#pragma once

#include "Korvane/MissingClip.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// The gate clip a gated mechanic is given. Without one the gate could never open and the
// screen would be dead, so a missing gate clip stops the set-up like any missing placed clip.
inline const rt::ClipPtr& RequireGate(const rt::ClipPtr& color) {
    if (!color) {
        throw MissingClip("color0");
    }
    return color;
}

}  // namespace Korvane::Games
