#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson12 {

// The copy panel: number cards 1 to 20, twenty pictures and three counters. Its row is in
// lesson12.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson12
