/*
 * Forwards class registration to the player when it is built in, and otherwise registers nothing.
 */
#include "app/classes.h"

#if VOLUME8_HAVE_PLAYER
#include "player/registry.h"
#endif

namespace app {

void registerClasses([[maybe_unused]] rt::ClassRegistry& registry) {
#if VOLUME8_HAVE_PLAYER
    volume8::registerClasses(registry);
#endif
}

bool hasSystemClasses() {
    return VOLUME8_HAVE_PLAYER != 0;
}

}  // namespace app
