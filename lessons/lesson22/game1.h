#pragma once

#include "lessons/lessonkit/CountScreen.h"

namespace lessons::lesson22 {

// Nine pieces b0.. shared among the three groups btn0... Its row is in lesson22.cpp.
class game1 : public CountScreen {
  public:
    game1();
};

}  // namespace lessons::lesson22
