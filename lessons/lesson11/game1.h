#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson11 {

// Three subtractions from teen numbers, each with its ten broken. Its row is in lesson11.cpp.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

}  // namespace lessons::lesson11
