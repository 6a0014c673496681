#pragma once

#include "lessons/lessonkit/CountScreen.h"

namespace lessons::lesson22 {

// Eighteen pieces shared between two groups. Its row is in lesson22.cpp.
class baobao : public CountScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson22
