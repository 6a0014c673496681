#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson10 {

// Two subtractions of 9, each with its ten broken. Its row is in lesson10.cpp.
class game4 : public NumberCopyScreen {
  public:
    game4();
};

}  // namespace lessons::lesson10
