#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson20 {

// The screen classes of lesson 20 under their module class names ("lesson20.game1"). The
// folder's qingjing module runs lesson 10's bare scene ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson20
