/*
 * Maps class names to factories, each call making a new shared instance.
 */
#include "Korvane/registry.h"

#include <memory>

#include "Korvane/GateLook.h"
#include "Korvane/wrong.h"

namespace Korvane {

void registerClasses(rt::ClassRegistry& registry) {
    registry.add("wrong", [] { return std::make_shared<wrong>(); });
    registry.add("GateLook", [] { return std::make_shared<GateLook>(); });
}

}  // namespace Korvane
