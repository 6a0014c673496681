#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberPaintScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson09 {

// Screens that are only a row; each constructor's row is in lesson09.cpp.

// Four sums of 9, 8, 7 and 6 and a number, stamped from big number cards.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

// Five sums, each with its second number split to make ten.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

// Twelve sums whose answers lie between 9 and 18.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

// Three sums, each done twice; one is a double.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

// Three rows of cells painted in two colours as two addends, and their sums.
class game4 : public NumberPaintScreen {
  public:
    game4();
};

// The copy panel: number cards 1 to 20 and 24 pictures and counters for free laying out.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 9 under their module class names ("lesson09.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson09
