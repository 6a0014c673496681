#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson08 {

// The screen classes of lesson 8 under their module class names ("lesson08.game1"). The
// folder's qingjing module runs lesson 10's scene ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson08
