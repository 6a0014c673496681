#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson21 {

// Repeated additions stamped from a palette. Its row is in lesson21.cpp.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

}  // namespace lessons::lesson21
