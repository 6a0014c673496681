#pragma once

#include "lessons/lessonkit/DrawingScreen.h"

namespace lessons::lesson15 {

// Drawing game 6: nothing judged. Its row is in lesson15.cpp.
class game6 : public DrawingScreen {
  public:
    game6();
};

}  // namespace lessons::lesson15
