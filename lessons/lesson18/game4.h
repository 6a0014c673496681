#pragma once

#include "lessons/lessonkit/ClickScreen.h"

namespace lessons::lesson18 {

// Three baskets: mark the one with seven apples. Its row is in lesson18.cpp.
class game4 : public ClickScreen {
  public:
    game4();
};

}  // namespace lessons::lesson18
