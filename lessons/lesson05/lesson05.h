#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/PaintScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "lessons/lessonkit/SwitchScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson05 {

// Screens that are only a row; each constructor's row is in lesson05.cpp.

// Tap the basket that holds seven apples.
class baobao : public SwitchScreen {
  public:
    baobao();
};

// Colour the numbers below 5 red and those above 5 blue.
class game1 : public PaintScreen {
  public:
    game1();
};

// Count the dots of four pictures; four of the eight tiles are spares.
class game2 : public NumberDragScreen {
  public:
    game2();
};

// Colour the whole tens red and the other numbers blue.
class game3 : public PaintScreen {
  public:
    game3();
};

// Dot pictures onto their numbers.
class game4 : public PlaceScreen {
  public:
    game4();
};

// The missing number of three counting runs; seven tiles are spares.
class game5 : public NumberDragScreen {
  public:
    game5();
};

// The copy panel: three pictures, one copy each, copied at scale 1.5.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 5 under their module class names ("lesson05.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson05
