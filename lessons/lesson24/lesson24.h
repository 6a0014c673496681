#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson24 {

// The screen classes of lesson 24 under their module class names ("lesson24.game1"). The
// folder's qingjing runs lesson 14's scene ("lesson14.qingjing") and its tanmi2 lesson 10's
// copy panel ("lesson10.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson24
