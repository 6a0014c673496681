#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson13 {

// Two additions, the second with its sum first; two tiles 9. Its row is in lesson13.cpp.
class game1 : public NumberDragScreen {
  public:
    game1();
};

}  // namespace lessons::lesson13
