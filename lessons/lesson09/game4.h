#pragma once

#include "lessons/lessonkit/NumberPaintScreen.h"

namespace lessons::lesson09 {

// Three rows of cells painted in two colours as two addends, and their sums. Its row is in
// lesson09.cpp.
class game4 : public NumberPaintScreen {
  public:
    game4();
};

}  // namespace lessons::lesson09
