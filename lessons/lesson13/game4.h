#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson13 {

// One addition written with its sum first; the tile 8 is a distractor. Its row is in lesson13.cpp.
class game4 : public NumberDragScreen {
  public:
    game4();
};

}  // namespace lessons::lesson13
