#pragma once

#include "runtime/runtime.h"

namespace Codes {

// The shell module's document class "Index".
void registerClasses(rt::ClassRegistry& registry);

}  // namespace Codes
