#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson09 {

// Five sums, each with its second number split to make ten. Its row is in lesson09.cpp.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

}  // namespace lessons::lesson09
