#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/FreeDragScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "lessons/lessonkit/PuzzleScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson01 {

// Screens that are only a row; each constructor's row is in lesson01.cpp.

// Six shapes onto their outlines; the two squares fit either square.
class baobao : public PlaceScreen {
  public:
    baobao();
};

// Twenty-six shapes to arrange freely, turned in steps of 15 degrees.
class qingjing : public FreeDragScreen {
  public:
    qingjing();
};

// A copy panel of ten shapes, each copy a little bigger.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// Seven pieces snapped onto the outlines of a figure.
class game1 : public PuzzleScreen {
  public:
    game1();
};

// Seven pieces laid over a figure without snapping; like pieces fit either place.
class game2 : public PuzzleScreen {
  public:
    game2();
};

// Six shapes onto their outlines.
class game3 : public PlaceScreen {
  public:
    game3();
};

// Seven shapes onto their outlines.
class game4 : public PlaceScreen {
  public:
    game4();
};

// The screen classes of lesson 1 under their module class names ("lesson01.game1"). Lesson 2's
// borrowed tanmi1 runs "lesson01.tanmi1".
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson01
