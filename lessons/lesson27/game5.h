#pragma once

#include "lessons/lessonkit/ClickScreen.h"

namespace lessons::lesson27 {

// Six pictures behind the gate; the second one is to be marked. Its row is in lesson27.cpp.
class game5 : public ClickScreen {
  public:
    game5();
};

}  // namespace lessons::lesson27
