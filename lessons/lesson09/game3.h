#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson09 {

// Three sums, each done twice; one is a double. Its row is in lesson09.cpp.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

}  // namespace lessons::lesson09
