#pragma once

#include "runtime/runtime.h"

namespace Korvane {

// The library classes with code that the shared modules name ("wrong").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace Korvane
