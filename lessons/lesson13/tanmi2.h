#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson13 {

// The copy panel: number cards 1 to 20 and seven counters. Its row is in lesson13.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson13
