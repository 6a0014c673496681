#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson21 {

// Screens that are only a row; each constructor's row is in lesson21.cpp.

// Three equal addends and their sum, with two distractor tiles.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

// Repeated additions stamped from a palette.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

// Repeated additions stamped from a palette.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

// Repeated additions stamped from a palette.
class game4 : public NumberCopyScreen {
  public:
    game4();
};

// Repeated additions stamped from a palette.
class game5 : public NumberCopyScreen {
  public:
    game5();
};

// Repeated additions stamped from a palette.
class game6 : public NumberCopyScreen {
  public:
    game6();
};

// The screen classes of lesson 21 under their module class names ("lesson21.game1"). The
// folder's qingjing module runs lesson 10's scene ("lesson10.qingjing") and its tanmi2 lesson
// 10's copy panel ("lesson10.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson21
