#pragma once

#include "lessons/lessonkit/PaintScreen.h"

namespace lessons::lesson03 {

// Colour the star in any colour; the other shapes stay white. Its row is in lesson03.cpp.
class game6 : public PaintScreen {
  public:
    game6();
};

}  // namespace lessons::lesson03
