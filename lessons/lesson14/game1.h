#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson14 {

// Two additions: addends and sum. Its row is in lesson14.cpp.
class game1 : public NumberDragScreen {
  public:
    game1();
};

}  // namespace lessons::lesson14
