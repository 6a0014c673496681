#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/ReplayScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson14 {

// Screens that are only a row; each constructor's row is in lesson14.cpp.

// Sums and differences of the same two numbers, stamped from a palette.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

// Three reveals, each replayed by its button with its step sound.
class tanmi1 : public ReplayScreen {
  public:
    tanmi1();
};

// Two additions: addends and sum.
class game1 : public NumberDragScreen {
  public:
    game1();
};

// Two subtractions: minuend, subtrahend, difference.
class game2 : public NumberDragScreen {
  public:
    game2();
};

// One addition; the tile 13 is a distractor.
class game3 : public NumberDragScreen {
  public:
    game3();
};

// One subtraction; the tile 11 is a distractor.
class game4 : public NumberDragScreen {
  public:
    game4();
};

// Two subtractions, the second 18 - 9 = 9 with two tiles 9; the tile 8 is a distractor.
class game5 : public NumberDragScreen {
  public:
    game5();
};

// The screen classes of lesson 14 under their module class names ("lesson14.game1"). The
// folder's tanmi2 module runs lesson 10's copy panel ("lesson10.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson14
