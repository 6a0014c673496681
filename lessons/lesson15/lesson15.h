#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson15 {

// The screen classes of lesson 15 under their module class names ("lesson15.game1"). The
// folder's qingjing module runs lesson 14's scene class ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson15
