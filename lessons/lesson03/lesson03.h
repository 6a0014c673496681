#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson03 {

// The screen classes of lesson 3 under their module class names ("lesson03.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson03
