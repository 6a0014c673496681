#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson12 {

// One addition, the addends in the order of their pictures; the tile 13 is a distractor. Its row is
// in lesson12.cpp.
class game2 : public NumberDragScreen {
  public:
    game2();
};

}  // namespace lessons::lesson12
