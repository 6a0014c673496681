#pragma once

#include "lessons/lessonkit/PuzzleScreen.h"

namespace lessons::lesson01 {

// Seven pieces laid over a figure without snapping; like pieces fit either place. Its row is in
// lesson01.cpp.
class game2 : public PuzzleScreen {
  public:
    game2();
};

}  // namespace lessons::lesson01
