#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson25 {

// The copy panel: thirteen pictures to lay out in pairs. Its row is in lesson25.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson25
