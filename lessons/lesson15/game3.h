#pragma once

#include "lessons/lessonkit/DrawingScreen.h"

namespace lessons::lesson15 {

// Drawing game 3: nothing judged. Its row is in lesson15.cpp.
class game3 : public DrawingScreen {
  public:
    game3();
};

}  // namespace lessons::lesson15
