#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson28 {

// A panel of 22 pictures to copy out: nine once each, thirteen three times. Its row is in
// lesson28.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson28
