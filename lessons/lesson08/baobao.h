#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson08 {

// Four sums of 9 and a number, with four tiles 9 for the four places of 9. Its row is in
// lesson08.cpp.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson08
