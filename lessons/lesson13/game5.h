#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson13 {

// One addition whose addends may stand in either order; the tile 12 is a distractor. Its row is in
// lesson13.cpp.
class game5 : public NumberDragScreen {
  public:
    game5();
};

}  // namespace lessons::lesson13
