#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson08 {

// Six sums of 9 and a number, 9 needed six times. Its row is in lesson08.cpp.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

}  // namespace lessons::lesson08
