#pragma once

#include "runtime/runtime.h"

namespace app {

// Registers the classes the modules name: the shell's and the lessons' (when the build has
// them; without them the launcher still shows modules that carry no code).
void registerClasses(rt::ClassRegistry& registry);

// Whether this build registers the shell's and the lessons' classes.
bool hasSystemClasses();

}  // namespace app
