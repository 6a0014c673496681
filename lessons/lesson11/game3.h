#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson11 {

// Two subtractions from teen numbers, each with its ten broken. Its row is in lesson11.cpp.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

}  // namespace lessons::lesson11
