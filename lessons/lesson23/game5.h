#pragma once

#include "lessons/lessonkit/NumberDrawScreen.h"

namespace lessons::lesson23 {

// Two numbers and their halves, beside a drawing board; 5 and 7 are distractors. Its row is in
// lesson23.cpp.
class game5 : public NumberDrawScreen {
  public:
    game5();
};

}  // namespace lessons::lesson23
