#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson07 {

// Six missing parts; the two 6s serve either place. Lesson 6's game3 runs it too. Its row is in
// lesson07.cpp.
class game3 : public NumberDragScreen {
  public:
    game3();
};

}  // namespace lessons::lesson07
