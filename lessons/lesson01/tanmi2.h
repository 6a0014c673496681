#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson01 {

// A copy panel of ten shapes, each copy a little bigger. Its row is in lesson01.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson01
