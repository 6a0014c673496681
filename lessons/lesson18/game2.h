#pragma once

#include "lessons/lessonkit/LinkScreen.h"

namespace lessons::lesson18 {

// Three pairs of cards linked: a number with the dice face showing it. Its row is in lesson18.cpp.
class game2 : public LinkScreen {
  public:
    game2();
};

}  // namespace lessons::lesson18
