#pragma once

#include "lessons/lessonkit/PaintScreen.h"

namespace lessons::lesson26 {

// Three more pictures to paint like their samples. Its row is in lesson26.cpp.
class game3 : public PaintScreen {
  public:
    game3();
};

}  // namespace lessons::lesson26
