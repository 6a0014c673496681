#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson11 {

// One subtraction; the tile 6 is a distractor. Its row is in lesson11.cpp.
class game5 : public NumberDragScreen {
  public:
    game5();
};

}  // namespace lessons::lesson11
