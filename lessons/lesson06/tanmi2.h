#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson06 {

// A copy panel of the numbers 1 to 10, the signs and a counter. Its row is in lesson06.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson06
