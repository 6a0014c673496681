#pragma once

#include "lessons/lessonkit/LinkScreen.h"

namespace lessons::lesson12 {

// Four sums linked to their answers, each point with the next one. Its row is in lesson12.cpp.
class game3 : public LinkScreen {
  public:
    game3();
};

}  // namespace lessons::lesson12
