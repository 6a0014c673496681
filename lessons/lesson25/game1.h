#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson25 {

// The number between 11 and 13. Its row is in lesson25.cpp.
class game1 : public NumberDragScreen {
  public:
    game1();
};

}  // namespace lessons::lesson25
