#pragma once

#include "Korvane/Screen.h"

namespace lessons::lesson23 {

// The scene: art only. The module also places btnRestart and btnCheck, which stay unwired:
// there is nothing to restart and no verdict. Its row is in lesson23.cpp.
class qingjing : public Korvane::Screen {
  public:
    qingjing();
};

}  // namespace lessons::lesson23
