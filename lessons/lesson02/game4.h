#pragma once

#include "lessons/lessonkit/FreeDragScreen.h"

namespace lessons::lesson02 {

// Three pieces to turn into a figure. Its row is in lesson02.cpp.
class game4 : public FreeDragScreen {
  public:
    game4();
};

}  // namespace lessons::lesson02
