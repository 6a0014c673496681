#pragma once

#include "lessons/lessonkit/GatedLinkScreen.h"

namespace lessons::lesson25 {

// Three pairs of mittens joined. Its row is in lesson25.cpp.
class game3 : public GatedLinkScreen {
  public:
    game3();
};

}  // namespace lessons::lesson25
