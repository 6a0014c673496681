#pragma once

#include "Korvane/Screen.h"
#include "lessons/lessonkit/CountScreen.h"
#include "lessons/lessonkit/FreeDragScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/NumberDrawScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson23 {

// Screens that are only a row; each constructor's row is in lesson23.cpp.

// Sixteen pieces shared equally among four groups.
class baobao : public CountScreen {
  public:
    baobao();
};

// Four numbers and their halves, beside a drawing board.
class game2 : public NumberDrawScreen {
  public:
    game2();
};

// Halves and doubles of 4 and 6 with the tiles 2, 2, 3, 3.
class game3 : public NumberDragScreen {
  public:
    game3();
};

// Two numbers and their halves, beside a drawing board; 5 and 7 are distractors.
class game5 : public NumberDrawScreen {
  public:
    game5();
};

// Sixteen pieces shared equally among four groups.
class game6 : public CountScreen {
  public:
    game6();
};

// The scene: art only. The module also places btnRestart and btnCheck, which stay unwired: there is
// nothing to restart and no verdict.
class qingjing : public Korvane::Screen {
  public:
    qingjing();
};

// Eighteen pieces to move freely; nothing is judged.
class tanmi1 : public FreeDragScreen {
  public:
    tanmi1();
};

// The screen classes of lesson 23 under their module class names ("lesson23.game1"). The
// folder's tanmi2 module runs lesson 10's copy panel ("lesson10.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson23
