#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson27 {

// The screen classes of lesson 27 under their module class names ("lesson27.game1"). The
// folder's qingjing module runs lesson 14's scene ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson27
