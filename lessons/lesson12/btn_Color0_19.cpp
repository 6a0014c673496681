#include "lessons/lesson12/btn_Color0_19.h"

#include "runtime/event.h"

namespace lessons::lesson12 {

void btn_Color0_19::constructed() {
    GateLook::constructed();
    // `bg` only shows the press: were it to take the pointer once lit, the release would land
    // on it instead of this clip, and the press would never make a click.
    if (const rt::ClipPtr bg = childByName("bg")) {
        bg->setMouseEnabled(false);
        bg->setMouseChildren(false);
    }
    // The listeners are on this clip itself and capture only `this`.
    addListener(rt::events::kMouseDown, [this](rt::Event&) { Light(true); });
    addListener(rt::events::kMouseUp, [this](rt::Event&) { Light(false); });
    addListener(rt::events::kMouseOut, [this](rt::Event&) { Light(false); });
}

void btn_Color0_19::Light(bool down) {
    if (const rt::ClipPtr bg = childByName("bg")) {
        bg->gotoAndStop(down ? 2 : 1);
    }
}

}  // namespace lessons::lesson12
