#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson24 {

// Five shapes onto their outlines. Its row is in lesson24.cpp.
class tanmi1 : public PlaceScreen {
  public:
    tanmi1();
};

}  // namespace lessons::lesson24
