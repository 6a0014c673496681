#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson04 {

// Pictures into their seasons; the autumn leaf is spare. Its row is in lesson04.cpp.
class game3 : public PlaceScreen {
  public:
    game3();
};

}  // namespace lessons::lesson04
