#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson19 {

// The screen classes of lesson 19 under their module class names ("lesson19.game1"). The
// folder's qingjing module runs lesson 10's bare scene ("lesson10.qingjing"), its tanmi2 lesson
// 18's copy panel ("lesson18.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson19
