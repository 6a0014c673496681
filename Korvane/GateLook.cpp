#include "Korvane/GateLook.h"

#include "runtime/event.h"

namespace Korvane {

void GateLook::constructed() {
    gotoAndStop(1);
    // On this clip itself, capturing only `this`; going to a frame past the last keeps the last.
    addListener(rt::events::kClick, [this](rt::Event&) { gotoAndStop(2); });
}

}  // namespace Korvane
