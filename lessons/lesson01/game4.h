#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson01 {

// Seven shapes onto their outlines. Its row is in lesson01.cpp.
class game4 : public PlaceScreen {
  public:
    game4();
};

}  // namespace lessons::lesson01
