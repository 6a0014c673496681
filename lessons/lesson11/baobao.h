#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson11 {

// Four subtractions from 13, stamped from big number cards. Its row is in lesson11.cpp.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson11
