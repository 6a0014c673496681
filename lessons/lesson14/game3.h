#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson14 {

// One addition; the tile 13 is a distractor. Its row is in lesson14.cpp.
class game3 : public NumberDragScreen {
  public:
    game3();
};

}  // namespace lessons::lesson14
