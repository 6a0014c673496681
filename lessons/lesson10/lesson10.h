#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson10 {

// The screen classes of lesson 10 under their module class names ("lesson10.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson10
