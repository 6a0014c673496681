#pragma once

#include "lessons/lessonkit/GatedLinkScreen.h"

namespace lessons::lesson25 {

// Four pairs of shoes joined. Its row is in lesson25.cpp.
class game6 : public GatedLinkScreen {
  public:
    game6();
};

}  // namespace lessons::lesson25
