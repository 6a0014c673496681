#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson20 {

// The copy panel: cards 1 to 20 and five counters, all at their own size. Its row is in
// lesson20.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson20
