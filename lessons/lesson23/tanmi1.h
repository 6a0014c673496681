#pragma once

#include "lessons/lessonkit/FreeDragScreen.h"

namespace lessons::lesson23 {

// Eighteen pieces to move freely; nothing is judged. Its row is in lesson23.cpp.
class tanmi1 : public FreeDragScreen {
  public:
    tanmi1();
};

}  // namespace lessons::lesson23
