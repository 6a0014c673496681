#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson20 {

// 2 + 2 + 2 + 2 = 8, 5 + 5 + 5 + 5 = 20, 10 + 10 + 10 + 10 = 40; one 10 to spare. Its row is in
// lesson20.cpp.
class game6 : public NumberCopyScreen {
  public:
    game6();
};

}  // namespace lessons::lesson20
