#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson09 {

// Four sums of 9, 8, 7 and 6 and a number, stamped from big number cards. Its row is in
// lesson09.cpp.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson09
