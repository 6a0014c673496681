#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson21 {

// Three equal addends and their sum, with two distractor tiles. Its row is in lesson21.cpp.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson21
