#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson02 {

// The screen classes of lesson 2 under their module class names ("lesson02.game1"). The
// folder's tanmi1 module runs lesson 1's tanmi1 ("lesson01.tanmi1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson02
