#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson11 {

// The copy panel: number cards 1 to 20 and 25 pictures and counters for free laying out. Its row is
// in lesson11.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson11
