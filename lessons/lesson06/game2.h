#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson06 {

// Four dot cards onto their numbers; the two alike fit either of their places. Its row is in
// lesson06.cpp.
class game2 : public PlaceScreen {
  public:
    game2();
};

}  // namespace lessons::lesson06
