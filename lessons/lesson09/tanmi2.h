#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson09 {

// The copy panel: number cards 1 to 20 and 24 pictures and counters for free laying out. Its row is
// in lesson09.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson09
