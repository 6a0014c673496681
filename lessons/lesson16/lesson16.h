#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson16 {

// Screens that are only a row; each constructor's row is in lesson16.cpp.

// Numbers written digit by digit from a palette of the digits 1 to 9 and 0.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

// Numbers written digit by digit from a palette of the digits 1 to 9 and 0.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

// The copy panel: the digits 0 to 9 and six counters for free laying out.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 16 under their module class names ("lesson16.game1"). The
// folder's qingjing module runs lesson 14's scene ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson16
