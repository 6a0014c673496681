#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson26 {

// The screen classes of lesson 26 under their module class names ("lesson26.game1"). The
// folder's tanmi2 module runs lesson 10's copy panel ("lesson10.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson26
