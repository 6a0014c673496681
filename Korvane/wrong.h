#pragma once

#include "runtime/clip.h"

namespace Korvane {

// Library clip of the try-again animations: stops at its frame 82 and takes itself off its
// parent.
class wrong : public rt::Clip {
  public:
    static constexpr int kLastFrame = 82;
    void constructed() override;
};

}  // namespace Korvane
