#pragma once

#include "Korvane/Games/Click_JumpV2.h"
#include "lessons/lessonkit/GatedClickScreen.h"

namespace lessons {

// The gated click screen over Click_JumpV2 (its passing clicks trace "abc").
using ClickScreen = GatedClickScreen<Korvane::Games::Click_JumpV2>;

}  // namespace lessons
