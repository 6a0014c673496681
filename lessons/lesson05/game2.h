#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson05 {

// Count the dots of four pictures; four of the eight tiles are spares. Its row is in lesson05.cpp.
class game2 : public NumberDragScreen {
  public:
    game2();
};

}  // namespace lessons::lesson05
