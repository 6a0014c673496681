#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson03 {

// Three things and their places; only the key in the lock is tested. Its row is in lesson03.cpp.
class game5 : public PlaceScreen {
  public:
    game5();
};

}  // namespace lessons::lesson03
