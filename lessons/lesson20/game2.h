#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson20 {

// Four repeated additions, each to take the card of its sum. Its row is in lesson20.cpp.
class game2 : public PlaceScreen {
  public:
    game2();
};

}  // namespace lessons::lesson20
