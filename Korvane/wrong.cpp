#include "Korvane/wrong.h"

namespace Korvane {

void wrong::constructed() {
    setFrameScript(kLastFrame, [this] {
        const rt::ClipPtr keep = shared_from_this();  // it may be its parent's last hold
        stop();
        if (rt::Clip* parent = this->parent()) {
            parent->removeChild(*this);
        }
    });
}

}  // namespace Korvane
