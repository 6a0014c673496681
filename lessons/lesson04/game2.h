#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson04 {

// The school days in order, Monday first. Its row is in lesson04.cpp.
class game2 : public PlaceScreen {
  public:
    game2();
};

}  // namespace lessons::lesson04
