#include "lessons/registry.h"

namespace lessons {

// Each lesson folder adds its own registration call here as it is written, for example
//     lesson14::registerClasses(registry);
void registerClasses(rt::ClassRegistry& registry) {
    static_cast<void>(registry);
}

}  // namespace lessons
