#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson20 {

// 1 + 1 + 1 = 3, 2 + 2 + 2 = 6, 3 + 3 + 3 = 9; the 10 is not needed. Its row is in lesson20.cpp.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

}  // namespace lessons::lesson20
