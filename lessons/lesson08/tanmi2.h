#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson08 {

// The copy panel: number cards 1 to 20 and five counters for free laying out. Its row is in
// lesson08.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson08
