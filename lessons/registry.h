#pragma once

#include "runtime/runtime.h"

namespace lessons {

// Every lesson's screen classes, under their module class names ("lesson14.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons
