#pragma once

#include "lessons/lessonkit/PaintScreen.h"

namespace lessons::lesson05 {

// Colour the whole tens red and the other numbers blue. Its row is in lesson05.cpp.
class game3 : public PaintScreen {
  public:
    game3();
};

}  // namespace lessons::lesson05
