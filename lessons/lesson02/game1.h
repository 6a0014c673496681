#pragma once

#include "lessons/lessonkit/FreeDragScreen.h"

namespace lessons::lesson02 {

// Three pieces to turn into a figure. Its row is in lesson02.cpp.
class game1 : public FreeDragScreen {
  public:
    game1();
};

}  // namespace lessons::lesson02
