#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson08 {

// Three sums of 9 and a number, each with the number split to make ten. Its row is in lesson08.cpp.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

}  // namespace lessons::lesson08
