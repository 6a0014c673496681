#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson13 {

// One addition whose addends lie in the order opposite to their tiles. Its row is in lesson13.cpp.
class game3 : public NumberDragScreen {
  public:
    game3();
};

}  // namespace lessons::lesson13
