#pragma once

#include "lessons/lessonkit/ClickScreen.h"
#include "lessons/lessonkit/LinkScreen.h"
#include "lessons/lessonkit/MatchDragScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson19 {

// Screens that are only a row; each constructor's row is in lesson19.cpp.

// Four shapes, three hidden places: the square has no place.
class baobao : public MatchDragScreen {
  public:
    baobao();
};

// Three medals onto the 1st, 2nd and 3rd places of a race.
class game1 : public PlaceScreen {
  public:
    game1();
};

// Seventeen ducks in a row: mark the first six.
class game2 : public ClickScreen {
  public:
    game2();
};

// Number cards 1 to 5 onto the 3rd, 1st, 4th and 2nd places; the 5 has none.
class game3 : public PlaceScreen {
  public:
    game3();
};

// Three pairs: a numeral with the card of that many dots.
class game4 : public LinkScreen {
  public:
    game4();
};

// The screen classes of lesson 19 under their module class names ("lesson19.game1"). The
// folder's qingjing module runs lesson 10's bare scene ("lesson10.qingjing"), its tanmi2 lesson
// 18's copy panel ("lesson18.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson19
