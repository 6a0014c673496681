#pragma once

#include "lessons/lessonkit/LinkScreen.h"

namespace lessons::lesson20 {

// Three repeated additions linked to their sums. Its row is in lesson20.cpp.
class game5 : public LinkScreen {
  public:
    game5();
};

}  // namespace lessons::lesson20
