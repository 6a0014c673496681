#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson11 {

// The screen classes of lesson 11 under their module class names ("lesson11.game1"). The
// folder's qingjing module runs lesson 10's scene ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson11
