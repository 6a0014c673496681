#pragma once

#include "lessons/lessonkit/GatedLinkScreen.h"

namespace lessons::lesson12 {

// Six sums and take-aways linked to their answers behind the pen button color0. Its row is in
// lesson12.cpp.
class game7 : public GatedLinkScreen {
  public:
    game7();
};

}  // namespace lessons::lesson12
