#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson27 {

// Eight of nine numbers in ascending order; the 6 is spare. Its row is in lesson27.cpp.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson27
