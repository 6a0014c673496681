#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson10 {

// Four subtractions of 9 from a teen number. Its row is in lesson10.cpp.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson10
