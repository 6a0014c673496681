#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson19 {

// Three medals onto the 1st, 2nd and 3rd places of a race. Its row is in lesson19.cpp.
class game1 : public PlaceScreen {
  public:
    game1();
};

}  // namespace lessons::lesson19
