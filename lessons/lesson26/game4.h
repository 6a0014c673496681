#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson26 {

// Six pictures onto their cells of a grid of 33 (the cells are btn0..btn32). Its row is in
// lesson26.cpp.
class game4 : public PlaceScreen {
  public:
    game4();
};

}  // namespace lessons::lesson26
