#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson11 {

// One subtraction from two tiles, in the order the sentence needs. Its row is in lesson11.cpp.
class game6 : public NumberDragScreen {
  public:
    game6();
};

}  // namespace lessons::lesson11
