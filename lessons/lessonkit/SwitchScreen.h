#pragma once

#include "Korvane/Games/Click_SwitchV2.h"
#include "lessons/lessonkit/GatedClickScreen.h"

namespace lessons {

// The gated click screen over Click_SwitchV2 (its gate can also be set by the screen).
using SwitchScreen = GatedClickScreen<Korvane::Games::Click_SwitchV2>;

}  // namespace lessons
