#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson04 {

// The months March to June in order. Its row is in lesson04.cpp.
class game4 : public PlaceScreen {
  public:
    game4();
};

}  // namespace lessons::lesson04
