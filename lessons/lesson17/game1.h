#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson17 {

// A ten and two ones: pick 12 out of 11, 12 and 13; the tile takes the box's turn and size. Its row
// is in lesson17.cpp.
class game1 : public NumberDragScreen {
  public:
    game1();
};

}  // namespace lessons::lesson17
