#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson17 {

// Four numbers in order from the smallest to the biggest. Its row is in lesson17.cpp.
class game5 : public NumberDragScreen {
  public:
    game5();
};

}  // namespace lessons::lesson17
