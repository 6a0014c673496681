#pragma once

#include "lessons/lessonkit/CountScreen.h"

namespace lessons::lesson23 {

// Sixteen pieces shared equally among four groups. Its row is in lesson23.cpp.
class game6 : public CountScreen {
  public:
    game6();
};

}  // namespace lessons::lesson23
