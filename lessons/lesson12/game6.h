#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson12 {

// Four take-aways stamped from a palette of seven numbers; 7 is needed four times. Its row is in
// lesson12.cpp.
class game6 : public NumberCopyScreen {
  public:
    game6();
};

}  // namespace lessons::lesson12
