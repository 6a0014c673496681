#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "lessons/lessonkit/ReplayScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson06 {

// Screens that are only a row; each constructor's row is in lesson06.cpp.

// Three comparisons, each replayed silently by its button; Restart leaves the sound alone.
class tanmi1 : public ReplayScreen {
  public:
    tanmi1();
};

// A copy panel of the numbers 1 to 10, the signs and a counter.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// Four dot cards onto their numbers; the two alike fit either of their places.
class game2 : public PlaceScreen {
  public:
    game2();
};

// Two pairs of alike dot cards onto their numbers.
class game4 : public PlaceScreen {
  public:
    game4();
};

// Twenty numbers between two others, stamped from a palette.
class game7 : public NumberCopyScreen {
  public:
    game7();
};

// The screen classes of lesson 6 under their module class names ("lesson06.game1"). The
// folder's qingjing runs lesson 10's scene ("lesson10.qingjing") and its game3 lesson 7's
// number screen ("lesson07.game3").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson06
