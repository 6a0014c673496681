#pragma once

#include "lessons/lessonkit/PaintScreen.h"

namespace lessons::lesson26 {

// Three pictures, each painted with the colour its sample shows. Its row is in lesson26.cpp.
class game1 : public PaintScreen {
  public:
    game1();
};

}  // namespace lessons::lesson26
