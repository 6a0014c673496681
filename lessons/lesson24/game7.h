#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson24 {

// Two pictures counted; the tiles 4 and 8 are spare. Its row is in lesson24.cpp.
class game7 : public NumberDragScreen {
  public:
    game7();
};

}  // namespace lessons::lesson24
