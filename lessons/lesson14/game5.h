#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson14 {

// Two subtractions, the second 18 - 9 = 9 with two tiles 9; the tile 8 is a distractor. Its row is
// in lesson14.cpp.
class game5 : public NumberDragScreen {
  public:
    game5();
};

}  // namespace lessons::lesson14
