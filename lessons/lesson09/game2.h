#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson09 {

// Twelve sums whose answers lie between 9 and 18. Its row is in lesson09.cpp.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

}  // namespace lessons::lesson09
