#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson17 {

// Two hands of five: pick the number of fingers out of 5, 10 and 15. Its row is in lesson17.cpp.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson17
