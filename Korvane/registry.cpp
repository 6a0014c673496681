#include "Korvane/registry.h"

#include <memory>

#include "Korvane/wrong.h"

namespace Korvane {

void registerClasses(rt::ClassRegistry& registry) {
    registry.add("wrong", [] { return std::make_shared<wrong>(); });
}

}  // namespace Korvane
