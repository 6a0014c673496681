#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson11 {

// Plus and minus signs stamped between the numbers of six sentences. Its row is in lesson11.cpp.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

}  // namespace lessons::lesson11
