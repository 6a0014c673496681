#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson05 {

// Dot pictures onto their numbers. Its row is in lesson05.cpp.
class game4 : public PlaceScreen {
  public:
    game4();
};

}  // namespace lessons::lesson05
