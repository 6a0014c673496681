#pragma once

#include "lessons/lessonkit/FreeDragScreen.h"

namespace lessons::lesson07 {

// Eighteen pieces to lay out freely; nothing turns them. Its row is in lesson07.cpp.
class tanmi1 : public FreeDragScreen {
  public:
    tanmi1();
};

}  // namespace lessons::lesson07
