#pragma once

#include "lessons/lessonkit/NumberDrawScreen.h"

namespace lessons::lesson23 {

// Four numbers and their halves, beside a drawing board. Its row is in lesson23.cpp.
class game2 : public NumberDrawScreen {
  public:
    game2();
};

}  // namespace lessons::lesson23
