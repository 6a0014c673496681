#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson25 {

// Opened by nothing: game2 again under the label Game1. Its row is in lesson25.cpp.
class game1a : public NumberDragScreen {
  public:
    game1a();
};

}  // namespace lessons::lesson25
