#pragma once

#include "lessons/lessonkit/ClickScreen.h"

namespace lessons::lesson04 {

// Mark the month with 28 days. Its row is in lesson04.cpp.
class game6 : public ClickScreen {
  public:
    game6();
};

}  // namespace lessons::lesson04
