#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson28 {

// Two sums of three with their missing addends; either 2 serves either place. Its row is in
// lesson28.cpp.
class game1 : public NumberDragScreen {
  public:
    game1();
};

}  // namespace lessons::lesson28
