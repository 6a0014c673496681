#pragma once

#include "lessons/lessonkit/ClickScreen.h"

namespace lessons::lesson27 {

// Three more pictures behind the gate; again the first one is to be marked. Its row is in
// lesson27.cpp.
class game4 : public ClickScreen {
  public:
    game4();
};

}  // namespace lessons::lesson27
