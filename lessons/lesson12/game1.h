#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson12 {

// One addition, the addends in the order of their pictures; the tile 12 is a distractor. Its row is
// in lesson12.cpp.
class game1 : public NumberDragScreen {
  public:
    game1();
};

}  // namespace lessons::lesson12
