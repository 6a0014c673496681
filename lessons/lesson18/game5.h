#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson18 {

// Six rows of stars counted: 1, 2, 3, 4, 7 and 9 each beside its row. Its row is in lesson18.cpp.
class game5 : public NumberDragScreen {
  public:
    game5();
};

}  // namespace lessons::lesson18
