#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson13 {

// The screen classes of lesson 13 under their module class names ("lesson13.game1"). The
// folder's qingjing module runs lesson 10's scene class ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson13
