#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson27 {

// A panel of four pictures to copy out (1, 2, 2 and 3 copies), twice their size. Its row is in
// lesson27.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson27
