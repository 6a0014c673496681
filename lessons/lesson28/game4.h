#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson28 {

// A sum of three with two 1s; six tiles are spare. Its row is in lesson28.cpp.
class game4 : public NumberDragScreen {
  public:
    game4();
};

}  // namespace lessons::lesson28
