#pragma once

#include "lessons/lessonkit/LinkScreen.h"

namespace lessons::lesson13 {

// Six sums linked to their answers. Its row is in lesson13.cpp.
class baobao : public LinkScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson13
