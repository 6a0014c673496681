#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson01 {

// The screen classes of lesson 1 under their module class names ("lesson01.game1"). Lesson 2's
// borrowed tanmi1 runs "lesson01.tanmi1".
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson01
