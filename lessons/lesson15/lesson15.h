#pragma once

#include "lessons/lessonkit/DrawingScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson15 {

// Screens that are only a row; each constructor's row is in lesson15.cpp.

// Free drawing: the board at the bottom of the screen, nothing judged.
class baobao : public DrawingScreen {
  public:
    baobao();
};

// Drawing over an example: the board above its first ten clips; restart clears the strokes only.
class tanmi1 : public DrawingScreen {
  public:
    tanmi1();
};

// Free drawing, second exploration.
class tanmi2 : public DrawingScreen {
  public:
    tanmi2();
};

// Drawing game 1: nothing judged.
class game1 : public DrawingScreen {
  public:
    game1();
};

// Drawing game 2: nothing judged.
class game2 : public DrawingScreen {
  public:
    game2();
};

// Drawing game 3: nothing judged.
class game3 : public DrawingScreen {
  public:
    game3();
};

// Drawing game 4: nothing judged.
class game4 : public DrawingScreen {
  public:
    game4();
};

// Drawing game 5: nothing judged.
class game5 : public DrawingScreen {
  public:
    game5();
};

// Drawing game 6: nothing judged.
class game6 : public DrawingScreen {
  public:
    game6();
};

// The screen classes of lesson 15 under their module class names ("lesson15.game1"). The
// folder's qingjing module runs lesson 14's scene class ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson15
