#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/PaintScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "lessons/lessonkit/SwitchScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson03 {

// Screens that are only a row; each constructor's row is in lesson03.cpp.

// The round lid onto the round box; the other two places are never tested.
class baobao : public PlaceScreen {
  public:
    baobao();
};

// Four animals and their homes; only the bird in its nest is tested.
class game1 : public PlaceScreen {
  public:
    game1();
};

// The numbers 1, 2, 3 in order.
class game2 : public NumberDragScreen {
  public:
    game2();
};

// Mark the big ball of three.
class game3 : public SwitchScreen {
  public:
    game3();
};

// Three things and their places; only the key in the lock is tested.
class game5 : public PlaceScreen {
  public:
    game5();
};

// Colour the star in any colour; the other shapes stay white.
class game6 : public PaintScreen {
  public:
    game6();
};

// The screen classes of lesson 3 under their module class names ("lesson03.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson03
