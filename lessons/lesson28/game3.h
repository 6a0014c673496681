#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson28 {

// One sum of three: the first addend fixed, the other two in either order. Its row is in
// lesson28.cpp.
class game3 : public NumberDragScreen {
  public:
    game3();
};

}  // namespace lessons::lesson28
