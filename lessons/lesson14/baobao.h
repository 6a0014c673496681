#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson14 {

// Sums and differences of the same two numbers, stamped from a palette. Its row is in lesson14.cpp.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson14
