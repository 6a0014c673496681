#pragma once

#include "lessons/lessonkit/DrawingScreen.h"

namespace lessons::lesson15 {

// Drawing game 1: nothing judged. Its row is in lesson15.cpp.
class game1 : public DrawingScreen {
  public:
    game1();
};

}  // namespace lessons::lesson15
