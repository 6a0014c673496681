#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson16 {

// Numbers written digit by digit from a palette of the digits 1 to 9 and 0. Its row is in
// lesson16.cpp.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

}  // namespace lessons::lesson16
