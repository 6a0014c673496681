#include "lessons/registry.h"

#include "lessons/lesson10/lesson10.h"
#include "lessons/lesson14/lesson14.h"

namespace lessons {

// Each lesson folder adds its own registration call here as it is written, for example
//     lesson14::registerClasses(registry);
void registerClasses(rt::ClassRegistry& registry) {
    static_cast<void>(registry);
    lesson10::registerClasses(registry);
    lesson14::registerClasses(registry);
}

}  // namespace lessons
