#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson20 {

// 3 + 3 + 3 = 9 and 5 + 5 + 5 = 15, with no copy to spare. Its row is in lesson20.cpp.
class game4 : public NumberCopyScreen {
  public:
    game4();
};

}  // namespace lessons::lesson20
