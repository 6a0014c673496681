#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson28 {

// Two more sums of three; the 1 and the 5 are spare. Its row is in lesson28.cpp.
class game2 : public NumberDragScreen {
  public:
    game2();
};

}  // namespace lessons::lesson28
