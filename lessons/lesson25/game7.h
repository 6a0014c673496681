#pragma once

#include "lessons/lessonkit/ClickScreen.h"

namespace lessons::lesson25 {

// Eight numbers; the four between 10 and 15 are marked. Its row is in lesson25.cpp.
class game7 : public ClickScreen {
  public:
    game7();
};

}  // namespace lessons::lesson25
