#pragma once

#include "lessons/lessonkit/ClickScreen.h"
#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/LinkScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson04 {

// Screens that are only a row; each constructor's row is in lesson04.cpp.

// Four dates put together from a month, a day and a weekday.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

// The school days in order, Monday first.
class game2 : public PlaceScreen {
  public:
    game2();
};

// Pictures into their seasons; the autumn leaf is spare.
class game3 : public PlaceScreen {
  public:
    game3();
};

// The months March to June in order.
class game4 : public PlaceScreen {
  public:
    game4();
};

// Each month joined to its season.
class game5 : public LinkScreen {
  public:
    game5();
};

// Mark the month with 28 days.
class game6 : public ClickScreen {
  public:
    game6();
};

// The copy panel: a calendar page and a clock, one copy each, turned by 15 degrees.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 4 under their module class names ("lesson04.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson04
