#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/LinkScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson20 {

// Screens that are only a row; each constructor's row is in lesson20.cpp.

// 1 + 1 + 1 + 1 + 1 = 5 and 2 + 2 + 2 + 2 + 2 = 10 with tiles; the 11 is a distractor.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

// 5 + 5 + 5 = 15 stamped from the palette.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

// Four repeated additions, each to take the card of its sum.
class game2 : public PlaceScreen {
  public:
    game2();
};

// 1 + 1 + 1 = 3, 2 + 2 + 2 = 6, 3 + 3 + 3 = 9; the 10 is not needed.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

// 3 + 3 + 3 = 9 and 5 + 5 + 5 = 15, with no copy to spare.
class game4 : public NumberCopyScreen {
  public:
    game4();
};

// Three repeated additions linked to their sums.
class game5 : public LinkScreen {
  public:
    game5();
};

// 2 + 2 + 2 + 2 = 8, 5 + 5 + 5 + 5 = 20, 10 + 10 + 10 + 10 = 40; one 10 to spare.
class game6 : public NumberCopyScreen {
  public:
    game6();
};

// The copy panel: cards 1 to 20 and five counters, all at their own size.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 20 under their module class names ("lesson20.game1"). The
// folder's qingjing module runs lesson 10's bare scene ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson20
