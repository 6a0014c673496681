#pragma once

#include "lessons/lessonkit/ClickScreen.h"
#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson27 {

// Screens that are only a row; each constructor's row is in lesson27.cpp.

// Eight of nine numbers in ascending order; the 6 is spare.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

// A panel of four pictures to copy out (1, 2, 2 and 3 copies), twice their size.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// Three pictures behind the gate; the first one is to be marked.
class game3 : public ClickScreen {
  public:
    game3();
};

// Three more pictures behind the gate; again the first one is to be marked.
class game4 : public ClickScreen {
  public:
    game4();
};

// Six pictures behind the gate; the second one is to be marked.
class game5 : public ClickScreen {
  public:
    game5();
};

// The screen classes of lesson 27 under their module class names ("lesson27.game1"). The
// folder's qingjing module runs lesson 14's scene ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson27
