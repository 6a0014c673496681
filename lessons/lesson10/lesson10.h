#pragma once

#include "Korvane/Screen.h"
#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson10 {

// Screens that are only a row; each constructor's row is in lesson10.cpp.

// Four subtractions of 9 from a teen number.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

// Three subtractions of 9, each done twice.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

// One subtraction with its ten broken, then two differences found by breaking ten.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

// Three subtractions of 9, each done twice.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

// Two subtractions of 9, each with its ten broken.
class game4 : public NumberCopyScreen {
  public:
    game4();
};

// The scene: art only; the screen plays its title and wires intro and return.
class qingjing : public Korvane::Screen {
  public:
    qingjing();
};

// The copy panel: number cards 1 to 20 and six counters for free laying out; lesson 14's tanmi2
// runs it too.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 10 under their module class names ("lesson10.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson10
