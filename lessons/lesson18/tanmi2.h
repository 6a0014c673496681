#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson18 {

// The copy panel: cards 0 to 9, counters and sticks to lay out. Its row is in lesson18.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson18
