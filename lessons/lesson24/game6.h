#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson24 {

// Three pictures counted; the tile 9 is spare. Its row is in lesson24.cpp.
class game6 : public NumberDragScreen {
  public:
    game6();
};

}  // namespace lessons::lesson24
