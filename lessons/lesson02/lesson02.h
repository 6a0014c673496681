#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/FreeDragScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson02 {

// Screens that are only a row; each constructor's row is in lesson02.cpp.

// Four pieces to turn by quarter turns into a figure; no verdict.
class baobao : public FreeDragScreen {
  public:
    baobao();
};

// A copy panel of four shapes, one copy each, at one and a half times their size.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// Three pieces to turn into a figure.
class game1 : public FreeDragScreen {
  public:
    game1();
};

// Four pieces to turn into a figure.
class game2 : public FreeDragScreen {
  public:
    game2();
};

// Four pieces to turn into a figure.
class game3 : public FreeDragScreen {
  public:
    game3();
};

// Three pieces to turn into a figure.
class game4 : public FreeDragScreen {
  public:
    game4();
};

// The screen classes of lesson 2 under their module class names ("lesson02.game1"). The
// folder's tanmi1 module runs lesson 1's tanmi1 ("lesson01.tanmi1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson02
