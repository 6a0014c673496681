#pragma once

#include "Korvane/Screen.h"
#include "lessons/lessonkit/ClickScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/PaintScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson26 {

// Screens that are only a row; each constructor's row is in lesson26.cpp.

// The numbers 1 to 5 in the order the dot cards give.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

// Nothing to do but look: label, title, Intro, Return and Next. The module places a restart
// button too, which this screen leaves unwired.
class tanmi1 : public Korvane::Screen {
  public:
    tanmi1();
};

// Three pictures, each painted with the colour its sample shows.
class game1 : public PaintScreen {
  public:
    game1();
};

// Eight pictures behind the gate; only the first one is to be marked.
class game2 : public ClickScreen {
  public:
    game2();
};

// Three more pictures to paint like their samples.
class game3 : public PaintScreen {
  public:
    game3();
};

// Six pictures onto their cells of a grid of 33 (the cells are btn0..btn32).
class game4 : public PlaceScreen {
  public:
    game4();
};

// The screen classes of lesson 26 under their module class names ("lesson26.game1"). The
// folder's tanmi2 module runs lesson 10's copy panel ("lesson10.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson26
