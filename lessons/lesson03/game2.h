#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson03 {

// The numbers 1, 2, 3 in order. Its row is in lesson03.cpp.
class game2 : public NumberDragScreen {
  public:
    game2();
};

}  // namespace lessons::lesson03
