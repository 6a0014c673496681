#pragma once

#include "lessons/lessonkit/LinkScreen.h"

namespace lessons::lesson19 {

// Three pairs: a numeral with the card of that many dots. Its row is in lesson19.cpp.
class game4 : public LinkScreen {
  public:
    game4();
};

}  // namespace lessons::lesson19
