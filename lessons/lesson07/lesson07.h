#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/FreeDragScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson07 {

// Screens that are only a row; each constructor's row is in lesson07.cpp.

// Free stamping of the numbers 1 to 15; no verdict.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

// Eighteen pieces to lay out freely; nothing turns them.
class tanmi1 : public FreeDragScreen {
  public:
    tanmi1();
};

// A copy panel of the numbers 1 to 20 and six counters.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// Five teen numbers made of a ten and ones; the two 15s serve either place.
class game2 : public NumberDragScreen {
  public:
    game2();
};

// Six missing parts; the two 6s serve either place. Lesson 6's game3 runs it too.
class game3 : public NumberDragScreen {
  public:
    game3();
};

// Six sum cards onto their wholes.
class game4 : public PlaceScreen {
  public:
    game4();
};

// Twenty-seven wholes stamped from their two parts.
class game5 : public NumberCopyScreen {
  public:
    game5();
};

// Six missing parts of wholes.
class game6 : public NumberDragScreen {
  public:
    game6();
};

// The screen classes of lesson 7 under their module class names ("lesson07.game1"). The
// folder's qingjing runs lesson 10's scene ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson07
