#pragma once

#include "lessons/lessonkit/NumberPaintScreen.h"

namespace lessons::lesson11 {

// Three rows of cells painted as what is left and what is taken away, and the differences. Its row
// is in lesson11.cpp.
class game4 : public NumberPaintScreen {
  public:
    game4();
};

}  // namespace lessons::lesson11
