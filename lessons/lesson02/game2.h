#pragma once

#include "lessons/lessonkit/FreeDragScreen.h"

namespace lessons::lesson02 {

// Four pieces to turn into a figure. Its row is in lesson02.cpp.
class game2 : public FreeDragScreen {
  public:
    game2();
};

}  // namespace lessons::lesson02
