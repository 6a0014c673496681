#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson08 {

// One sum of 9 and 2 with the 2 split to make ten. Its row is in lesson08.cpp.
class game4 : public NumberDragScreen {
  public:
    game4();
};

}  // namespace lessons::lesson08
