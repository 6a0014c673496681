#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson01 {

// Six shapes onto their outlines; the two squares fit either square. Its row is in lesson01.cpp.
class baobao : public PlaceScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson01
