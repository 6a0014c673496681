#pragma once

#include "lessons/lessonkit/DrawingScreen.h"

namespace lessons::lesson15 {

// Drawing game 2: nothing judged. Its row is in lesson15.cpp.
class game2 : public DrawingScreen {
  public:
    game2();
};

}  // namespace lessons::lesson15
