/*
 * Passes one registry through three registration functions in turn, so a single call fills it.
 */
#include "system/classes.h"

#include "Codes/registry.h"
#include "Korvane/registry.h"
#include "lessons/registry.h"

namespace volume8 {

void registerClasses(rt::ClassRegistry& registry) {
    Korvane::registerClasses(registry);
    Codes::registerClasses(registry);
    lessons::registerClasses(registry);
}

}  // namespace volume8
