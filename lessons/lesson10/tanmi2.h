#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson10 {

// The copy panel: number cards 1 to 20 and six counters for free laying out; lesson 14's tanmi2
// runs it too. Its row is in lesson10.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson10
