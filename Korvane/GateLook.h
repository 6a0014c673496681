#pragma once

#include "runtime/clip.h"

namespace Korvane {

// Library clip of the colour gates (color0) that shows whether it is open: it rests on its
// first frame, and from its first click, the click that opens the gates listening to it, it
// shows its second frame for the rest of its life, as those gates stay open over every
// Restart. Art of one frame keeps that frame.
class GateLook : public rt::Clip {
  public:
    void constructed() override;
};

}  // namespace Korvane
