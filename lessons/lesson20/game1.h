#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson20 {

// 5 + 5 + 5 = 15 stamped from the palette. Its row is in lesson20.cpp.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

}  // namespace lessons::lesson20
