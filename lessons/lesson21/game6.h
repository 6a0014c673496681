#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson21 {

// Repeated additions stamped from a palette. Its row is in lesson21.cpp.
class game6 : public NumberCopyScreen {
  public:
    game6();
};

}  // namespace lessons::lesson21
