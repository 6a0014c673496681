#pragma once

#include "runtime/runtime.h"

namespace volume8 {

// Registers every class with code that modules name: the shared runtime classes, the shell's
// document class and the lessons' screen classes.
void registerClasses(rt::ClassRegistry& registry);

}  // namespace volume8
