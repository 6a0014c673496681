#pragma once

#include "lessons/lessonkit/DrawingScreen.h"

namespace lessons::lesson15 {

// Drawing over an example: the board above its first ten clips; restart clears the strokes only.
// Its row is in lesson15.cpp.
class tanmi1 : public DrawingScreen {
  public:
    tanmi1();
};

}  // namespace lessons::lesson15
