#pragma once

#include "lessons/lessonkit/CountScreen.h"

namespace lessons::lesson23 {

// Sixteen pieces shared equally among four groups. Its row is in lesson23.cpp.
class baobao : public CountScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson23
