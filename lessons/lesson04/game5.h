#pragma once

#include "lessons/lessonkit/LinkScreen.h"

namespace lessons::lesson04 {

// Each month joined to its season. Its row is in lesson04.cpp.
class game5 : public LinkScreen {
  public:
    game5();
};

}  // namespace lessons::lesson04
