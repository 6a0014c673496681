#pragma once

#include "Korvane/Screen.h"

namespace lessons::lesson26 {

// Nothing to do but look: label, title, Intro, Return and Next. The module places a restart
// button too, which this screen leaves unwired.
class tanmi1 : public Korvane::Screen {
  public:
    tanmi1();
};

}  // namespace lessons::lesson26
