#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson06 {

// Two pairs of alike dot cards onto their numbers. Its row is in lesson06.cpp.
class game4 : public PlaceScreen {
  public:
    game4();
};

}  // namespace lessons::lesson06
