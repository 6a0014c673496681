#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson07 {

// The screen classes of lesson 7 under their module class names ("lesson07.game1"). The
// folder's qingjing runs lesson 10's scene ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson07
