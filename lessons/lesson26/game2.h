#pragma once

#include "lessons/lessonkit/ClickScreen.h"

namespace lessons::lesson26 {

// Eight pictures behind the gate; only the first one is to be marked. Its row is in lesson26.cpp.
class game2 : public ClickScreen {
  public:
    game2();
};

}  // namespace lessons::lesson26
