#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson16 {

// The copy panel: the digits 0 to 9 and six counters for free laying out. Its row is in
// lesson16.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson16
