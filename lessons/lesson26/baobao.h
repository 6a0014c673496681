#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson26 {

// The numbers 1 to 5 in the order the dot cards give. Its row is in lesson26.cpp.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson26
