#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson09 {

// The screen classes of lesson 9 under their module class names ("lesson09.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson09
