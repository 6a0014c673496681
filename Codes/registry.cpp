/*
 * Registers a factory that builds an Index with the default opening variant.
 */
#include "Codes/registry.h"

#include <memory>

#include "Codes/Index.h"

namespace Codes {

void registerClasses(rt::ClassRegistry& registry) {
    registry.add("Index", [] { return std::make_shared<Index>(); });
}

}  // namespace Codes
