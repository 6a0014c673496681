#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson07 {

// Five teen numbers made of a ten and ones; the two 15s serve either place. Its row is in
// lesson07.cpp.
class game2 : public NumberDragScreen {
  public:
    game2();
};

}  // namespace lessons::lesson07
