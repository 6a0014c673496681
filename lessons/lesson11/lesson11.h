#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/LinkScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/NumberPaintScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson11 {

// Screens that are only a row; each constructor's row is in lesson11.cpp.

// Four subtractions from 13, stamped from big number cards.
class baobao : public NumberCopyScreen {
  public:
    baobao();
};

// Three subtractions from teen numbers, each with its ten broken.
class game1 : public NumberCopyScreen {
  public:
    game1();
};

// Plus and minus signs stamped between the numbers of six sentences.
class game2 : public NumberCopyScreen {
  public:
    game2();
};

// Two subtractions from teen numbers, each with its ten broken.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

// Three rows of cells painted as what is left and what is taken away, and the differences.
class game4 : public NumberPaintScreen {
  public:
    game4();
};

// One subtraction; the tile 6 is a distractor.
class game5 : public NumberDragScreen {
  public:
    game5();
};

// One subtraction from two tiles, in the order the sentence needs.
class game6 : public NumberDragScreen {
  public:
    game6();
};

// Each subtraction in the upper row linked to its difference below it.
class game7 : public LinkScreen {
  public:
    game7();
};

// The copy panel: number cards 1 to 20 and 25 pictures and counters for free laying out.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 11 under their module class names ("lesson11.game1"). The
// folder's qingjing module runs lesson 10's scene ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson11
