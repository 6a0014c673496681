#include "player/registry.h"

// The layers above the runtime join as they are built; without them the player runs plain
// modules.
#if defined(VOLUME8_HAVE_KORVANE)
#include "Korvane/registry.h"
#endif
#if defined(VOLUME8_HAVE_CODES)
#include "Codes/registry.h"
#endif
#if defined(VOLUME8_HAVE_LESSONS)
#include "lessons/registry.h"
#endif

namespace volume8 {

void registerClasses([[maybe_unused]] rt::ClassRegistry& registry) {
#if defined(VOLUME8_HAVE_KORVANE)
    Korvane::registerClasses(registry);
#endif
#if defined(VOLUME8_HAVE_CODES)
    Codes::registerClasses(registry);
#endif
#if defined(VOLUME8_HAVE_LESSONS)
    lessons::registerClasses(registry);
#endif
}

}  // namespace volume8
