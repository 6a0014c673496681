#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson03 {

// Four animals and their homes; only the bird in its nest is tested. Its row is in lesson03.cpp.
class game1 : public PlaceScreen {
  public:
    game1();
};

}  // namespace lessons::lesson03
