#pragma once

#include "lessons/lessonkit/PuzzleScreen.h"

namespace lessons::lesson01 {

// Seven pieces snapped onto the outlines of a figure. Its row is in lesson01.cpp.
class game1 : public PuzzleScreen {
  public:
    game1();
};

}  // namespace lessons::lesson01
