#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson02 {

// A copy panel of four shapes, one copy each, at one and a half times their size. Its row is in
// lesson02.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson02
