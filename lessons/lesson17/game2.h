#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson17 {

// Nine dots: stamp 9 out of the palette of 8 and 9 (two copies each). Its row is in lesson17.cpp.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

}  // namespace lessons::lesson17
