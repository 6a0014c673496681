#pragma once

#include "lessons/lessonkit/DrawingScreen.h"

namespace lessons::lesson15 {

// Free drawing, second exploration. Its row is in lesson15.cpp.
class tanmi2 : public DrawingScreen {
  public:
    tanmi2();
};

}  // namespace lessons::lesson15
