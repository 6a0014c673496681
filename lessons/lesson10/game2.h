#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson10 {

// One subtraction with its ten broken, then two differences found by breaking ten. Its row is in
// lesson10.cpp.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

}  // namespace lessons::lesson10
