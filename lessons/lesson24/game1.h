#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson24 {

// Six pictures counted; two 1s and two 3s, either one in either place. Its row is in lesson24.cpp.
class game1 : public NumberDragScreen {
  public:
    game1();
};

}  // namespace lessons::lesson24
