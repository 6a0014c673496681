#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson25 {

// The number between 3 and 5. Its row is in lesson25.cpp.
class game2 : public NumberDragScreen {
  public:
    game2();
};

}  // namespace lessons::lesson25
