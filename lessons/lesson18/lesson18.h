#pragma once

#include "Korvane/Games/KeyEntry.h"
#include "lessons/lessonkit/ClickScreen.h"
#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/LinkScreen.h"
#include "lessons/lessonkit/MatchDragScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/PaintScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson18 {

// Screens that are only a row; each constructor's row is in lesson18.cpp.

// Five pictures of one to five things onto their hidden numbered places.
class baobao : public MatchDragScreen {
  public:
    baobao();
};

// Three pairs of cards linked: a number with the dice face showing it.
class game2 : public LinkScreen {
  public:
    game2();
};

// Six pictures counted: 1, 3, 4, 5, 6 and 7 each in the box under its picture.
class game3 : public NumberDragScreen {
  public:
    game3();
};

// Three baskets: mark the one with seven apples.
class game4 : public ClickScreen {
  public:
    game4();
};

// Six rows of stars counted: 1, 2, 3, 4, 7 and 9 each beside its row.
class game5 : public NumberDragScreen {
  public:
    game5();
};

// Row r of the grid (cells b<10r>..b<10r+9>): its first kGame6Runs[r] cells in colour
// kGame6Colours[r], the rest blank.
inline constexpr int kGame6Runs[10] = {3, 5, 2, 7, 4, 9, 6, 8, 2, 5};
inline constexpr int kGame6Colours[10] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
Korvane::Games::Key Game6Key();

// The grid of 100: each row coloured from its left end, as long and in the colour its label says.
class game6 : public PaintScreen {
  public:
    game6();
};

// The copy panel: cards 0 to 9, counters and sticks to lay out.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 18 under their module class names ("lesson18.game1"). The
// folder's qingjing module runs lesson 10's bare scene ("lesson10.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson18
