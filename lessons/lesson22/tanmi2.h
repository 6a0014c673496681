#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson22 {

// The copy panel: number cards 1 to 20, counters and plates. Its row is in lesson22.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson22
