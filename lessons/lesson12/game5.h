#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson12 {

// Four additions stamped from a palette of six numbers. Its row is in lesson12.cpp.
class game5 : public NumberCopyScreen {
  public:
    game5();
};

}  // namespace lessons::lesson12
