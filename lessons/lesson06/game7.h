#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson06 {

// Twenty numbers between two others, stamped from a palette. Its row is in lesson06.cpp.
class game7 : public NumberCopyScreen {
  public:
    game7();
};

}  // namespace lessons::lesson06
