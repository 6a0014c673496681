#pragma once

#include "lessons/lessonkit/FreeDragScreen.h"

namespace lessons::lesson02 {

// Four pieces to turn by quarter turns into a figure; no verdict. Its row is in lesson02.cpp.
class baobao : public FreeDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson02
