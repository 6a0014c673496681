#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson07 {

// A copy panel of the numbers 1 to 20 and six counters. Its row is in lesson07.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson07
