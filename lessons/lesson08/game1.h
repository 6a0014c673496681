#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson08 {

// Six sums of 9 and a number, stamped from a palette. Its row is in lesson08.cpp.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

}  // namespace lessons::lesson08
