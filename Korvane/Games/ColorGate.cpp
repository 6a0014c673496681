/*
 * A click on the attached clip sets the flag IsOpen reports.
 */
#include "Korvane/Games/ColorGate.h"

namespace Korvane::Games {

void ColorGate::Attach(const rt::ClipPtr& gate) {
    listeners_.Add(gate, rt::events::kClick, [this](rt::Event&) { open_ = true; });
}

}  // namespace Korvane::Games
