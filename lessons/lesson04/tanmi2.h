#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson04 {

// The copy panel: a calendar page and a clock, one copy each, turned by 15 degrees. Its row is in
// lesson04.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson04
