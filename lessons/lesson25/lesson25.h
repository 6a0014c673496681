#pragma once

#include "runtime/runtime.h"

namespace lessons::lesson25 {

// The screen classes of lesson 25 under their module class names ("lesson25.game1"), with the
// three modules that nothing opens (game1a, game4a, game8). The folder's qingjing runs lesson
// 14's scene ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson25
