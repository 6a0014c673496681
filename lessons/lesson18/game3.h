#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson18 {

// Six pictures counted: 1, 3, 4, 5, 6 and 7 each in the box under its picture. Its row is in
// lesson18.cpp.
class game3 : public NumberDragScreen {
  public:
    game3();
};

}  // namespace lessons::lesson18
