#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson28 {

// The screen classes of lesson 28 under their module class names ("lesson28.game1"). The
// folder's qingjing module runs lesson 14's scene ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson28
