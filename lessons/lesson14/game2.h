#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson14 {

// Two subtractions: minuend, subtrahend, difference. Its row is in lesson14.cpp.
class game2 : public NumberDragScreen {
  public:
    game2();
};

}  // namespace lessons::lesson14
