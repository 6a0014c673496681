#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson05 {

// The missing number of three counting runs; seven tiles are spares. Its row is in lesson05.cpp.
class game5 : public NumberDragScreen {
  public:
    game5();
};

}  // namespace lessons::lesson05
