#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson05 {

// The screen classes of lesson 5 under their module class names ("lesson05.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson05
