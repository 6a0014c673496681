#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson17 {

// Seven bundles of ten: pick 70 out of 60, 70 and 80; the tile takes the box's turn and size. Its
// row is in lesson17.cpp.
class game4 : public NumberDragScreen {
  public:
    game4();
};

}  // namespace lessons::lesson17
