#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson06 {

// The screen classes of lesson 6 under their module class names ("lesson06.game1"). The
// folder's qingjing runs lesson 10's scene ("lesson10.qingjing") and its game3 lesson 7's
// number screen ("lesson07.game3").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson06
