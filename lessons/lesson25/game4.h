#pragma once

#include "lessons/lessonkit/GatedLinkScreen.h"

namespace lessons::lesson25 {

// Four numbers joined to their dot cards. Its row is in lesson25.cpp.
class game4 : public GatedLinkScreen {
  public:
    game4();
};

}  // namespace lessons::lesson25
