#pragma once

#include "lessons/lessonkit/SwitchScreen.h"

namespace lessons::lesson03 {

// Mark the big ball of three. Its row is in lesson03.cpp.
class game3 : public SwitchScreen {
  public:
    game3();
};

}  // namespace lessons::lesson03
