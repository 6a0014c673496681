#pragma once

#include "lessons/lessonkit/ClickScreen.h"

namespace lessons::lesson25 {

// Opened by nothing: game7's task after Game7. Its row is in lesson25.cpp.
class game8 : public ClickScreen {
  public:
    game8();
};

}  // namespace lessons::lesson25
