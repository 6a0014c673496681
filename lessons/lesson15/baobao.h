#pragma once

#include "lessons/lessonkit/DrawingScreen.h"

namespace lessons::lesson15 {

// Free drawing: the board at the bottom of the screen, nothing judged. Its row is in lesson15.cpp.
class baobao : public DrawingScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson15
