#pragma once

#include "lessons/lessonkit/LinkScreen.h"

namespace lessons::lesson11 {

// Each subtraction in the upper row linked to its difference below it. Its row is in lesson11.cpp.
class game7 : public LinkScreen {
  public:
    game7();
};

}  // namespace lessons::lesson11
