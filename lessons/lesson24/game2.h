#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson24 {

// Seven pictures counted; a 3, a 4 and a 5 are spare. Its row is in lesson24.cpp.
class game2 : public NumberDragScreen {
  public:
    game2();
};

}  // namespace lessons::lesson24
