#pragma once

#include "lessons/lessonkit/ClickScreen.h"

namespace lessons::lesson19 {

// Seventeen ducks in a row: mark the first six. Its row is in lesson19.cpp.
class game2 : public ClickScreen {
  public:
    game2();
};

}  // namespace lessons::lesson19
