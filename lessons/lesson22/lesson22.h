#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson22 {

// The screen classes of lesson 22 under their module class names ("lesson22.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson22
