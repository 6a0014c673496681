#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson14 {

// One subtraction; the tile 11 is a distractor. Its row is in lesson14.cpp.
class game4 : public NumberDragScreen {
  public:
    game4();
};

}  // namespace lessons::lesson14
