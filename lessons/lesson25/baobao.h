#pragma once

#include "lessons/lessonkit/SwitchScreen.h"

namespace lessons::lesson25 {

// Five number cards; the three in order are marked. Its row is in lesson25.cpp.
class baobao : public SwitchScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson25
