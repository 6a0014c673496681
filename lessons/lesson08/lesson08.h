#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson08 {

// Screens that are only a row; each constructor's row is in lesson08.cpp.

// Four sums of 9 and a number, with four tiles 9 for the four places of 9.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

// Six sums of 9 and a number, stamped from a palette.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

// Three sums of 9 and a number, each with the number split to make ten.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

// Six sums of 9 and a number, 9 needed six times.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

// One sum of 9 and 2 with the 2 split to make ten.
class game4 : public NumberDragScreen {
  public:
    game4();
};

// The copy panel: number cards 1 to 20 and five counters for free laying out.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 8 under their module class names ("lesson08.game1"). The
// folder's qingjing module runs lesson 10's scene ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson08
