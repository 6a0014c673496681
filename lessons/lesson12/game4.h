#pragma once

#include "lessons/lessonkit/GatedLinkScreen.h"

namespace lessons::lesson12 {

// Four take-aways linked to their answers behind the pen button color0. Its row is in lesson12.cpp.
class game4 : public GatedLinkScreen {
  public:
    game4();
};

}  // namespace lessons::lesson12
