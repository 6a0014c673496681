#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson20 {

// 1 + 1 + 1 + 1 + 1 = 5 and 2 + 2 + 2 + 2 + 2 = 10 with tiles; the 11 is a distractor. Its row is
// in lesson20.cpp.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson20
