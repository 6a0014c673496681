#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson04 {

// The screen classes of lesson 4 under their module class names ("lesson04.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson04
