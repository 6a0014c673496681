#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson21 {

// The screen classes of lesson 21 under their module class names ("lesson21.game1"). The
// folder's qingjing module runs lesson 10's scene ("lesson10.qingjing") and its tanmi2 lesson
// 10's copy panel ("lesson10.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson21
