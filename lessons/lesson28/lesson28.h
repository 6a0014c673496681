#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson28 {

// Screens that are only a row; each constructor's row is in lesson28.cpp.

// A panel of 22 pictures to copy out: nine once each, thirteen three times.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// Two sums of three with their missing addends; either 2 serves either place.
class game1 : public NumberDragScreen {
  public:
    game1();
};

// Two more sums of three; the 1 and the 5 are spare.
class game2 : public NumberDragScreen {
  public:
    game2();
};

// One sum of three: the first addend fixed, the other two in either order.
class game3 : public NumberDragScreen {
  public:
    game3();
};

// A sum of three with two 1s; six tiles are spare.
class game4 : public NumberDragScreen {
  public:
    game4();
};

// The screen classes of lesson 28 under their module class names ("lesson28.game1"). The
// folder's qingjing module runs lesson 14's scene ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson28
