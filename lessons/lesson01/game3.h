#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson01 {

// Six shapes onto their outlines. Its row is in lesson01.cpp.
class game3 : public PlaceScreen {
  public:
    game3();
};

}  // namespace lessons::lesson01
