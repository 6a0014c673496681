#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson17 {

// The copy panel: cards 1 to 10 and 0, bundles, sticks and dots to lay out. Its row is in
// lesson17.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson17
