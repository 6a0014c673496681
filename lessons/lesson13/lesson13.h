#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/LinkScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson13 {

// Screens that are only a row; each constructor's row is in lesson13.cpp.

// Six sums linked to their answers.
class baobao : public LinkScreen {
  public:
    baobao();
};

// Two additions, the second with its sum first; two tiles 9.
class game1 : public NumberDragScreen {
  public:
    game1();
};

// Six additions stamped from a palette of nine numbers.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

// One addition whose addends lie in the order opposite to their tiles.
class game3 : public NumberDragScreen {
  public:
    game3();
};

// One addition written with its sum first; the tile 8 is a distractor.
class game4 : public NumberDragScreen {
  public:
    game4();
};

// One addition whose addends may stand in either order; the tile 12 is a distractor.
class game5 : public NumberDragScreen {
  public:
    game5();
};

// The copy panel: number cards 1 to 20 and seven counters.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 13 under their module class names ("lesson13.game1"). The
// folder's qingjing module runs lesson 10's scene class ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson13
