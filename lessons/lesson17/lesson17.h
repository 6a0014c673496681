#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson17 {

// Screens that are only a row; each constructor's row is in lesson17.cpp.

// Two hands of five: pick the number of fingers out of 5, 10 and 15.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

// A ten and two ones: pick 12 out of 11, 12 and 13; the tile takes the box's turn and size.
class game1 : public NumberDragScreen {
  public:
    game1();
};

// Nine dots: stamp 9 out of the palette of 8 and 9 (two copies each).
class game2 : public NumberCopyScreen {
  public:
    game2();
};

// Seven bundles of ten: pick 70 out of 60, 70 and 80; the tile takes the box's turn and size.
class game4 : public NumberDragScreen {
  public:
    game4();
};

// Four numbers in order from the smallest to the biggest.
class game5 : public NumberDragScreen {
  public:
    game5();
};

// The copy panel: cards 1 to 10 and 0, bundles, sticks and dots to lay out.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 17 under their module class names ("lesson17.game1"). The
// folder's qingjing module runs lesson 14's scene ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson17
