#pragma once

#include "lessons/lessonkit/PaintScreen.h"

namespace lessons::lesson05 {

// Colour the numbers below 5 red and those above 5 blue. Its row is in lesson05.cpp.
class game1 : public PaintScreen {
  public:
    game1();
};

}  // namespace lessons::lesson05
