#pragma once

#include "lessons/lessonkit/FreeDragScreen.h"

namespace lessons::lesson02 {

// Four pieces to turn into a figure. Its row is in lesson02.cpp.
class game3 : public FreeDragScreen {
  public:
    game3();
};

}  // namespace lessons::lesson02
