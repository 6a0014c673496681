#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson13 {

// Six additions stamped from a palette of nine numbers. Its row is in lesson13.cpp.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

}  // namespace lessons::lesson13
