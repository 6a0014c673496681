#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"

namespace lessons::lesson05 {

// The copy panel: three pictures, one copy each, copied at scale 1.5. Its row is in lesson05.cpp.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson05
