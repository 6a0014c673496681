#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson07 {

// Twenty-seven wholes stamped from their two parts. Its row is in lesson07.cpp.
class game5 : public NumberCopyScreen {
  public:
    game5();
};

}  // namespace lessons::lesson07
