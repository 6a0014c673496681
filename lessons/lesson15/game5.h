#pragma once

#include "lessons/lessonkit/DrawingScreen.h"

namespace lessons::lesson15 {

// Drawing game 5: nothing judged. Its row is in lesson15.cpp.
class game5 : public DrawingScreen {
  public:
    game5();
};

}  // namespace lessons::lesson15
