#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson22 {

// Four sharings, each answered by a tile not of its own index. Its row is in lesson22.cpp.
class game6 : public NumberDragScreen {
  public:
    game6();
};

}  // namespace lessons::lesson22
