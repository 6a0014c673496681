#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson23 {

// Halves and doubles of 4 and 6 with the tiles 2, 2, 3, 3. Its row is in lesson23.cpp.
class game3 : public NumberDragScreen {
  public:
    game3();
};

}  // namespace lessons::lesson23
