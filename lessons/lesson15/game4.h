#pragma once

#include "lessons/lessonkit/DrawingScreen.h"

namespace lessons::lesson15 {

// Drawing game 4: nothing judged. Its row is in lesson15.cpp.
class game4 : public DrawingScreen {
  public:
    game4();
};

}  // namespace lessons::lesson15
