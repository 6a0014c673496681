#pragma once

#include "lessons/lessonkit/ClickScreen.h"

namespace lessons::lesson27 {

// Three pictures behind the gate; the first one is to be marked. Its row is in lesson27.cpp.
class game3 : public ClickScreen {
  public:
    game3();
};

}  // namespace lessons::lesson27
