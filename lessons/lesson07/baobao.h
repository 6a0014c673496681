#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson07 {

// Free stamping of the numbers 1 to 15; no verdict. Its row is in lesson07.cpp.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson07
