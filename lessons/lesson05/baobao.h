#pragma once

#include "lessons/lessonkit/SwitchScreen.h"

namespace lessons::lesson05 {

// Tap the basket that holds seven apples. Its row is in lesson05.cpp.
class baobao : public SwitchScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson05
