#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson24 {

// Five pictures counted; two 3s, either one in either place. Its row is in lesson24.cpp.
class game5 : public NumberDragScreen {
  public:
    game5();
};

}  // namespace lessons::lesson24
