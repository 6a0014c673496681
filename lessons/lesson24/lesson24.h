#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/PlaceScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson24 {

// Screens that are only a row; each constructor's row is in lesson24.cpp.

// Five shapes onto their outlines.
class tanmi1 : public PlaceScreen {
  public:
    tanmi1();
};

// Six pictures counted; two 1s and two 3s, either one in either place.
class game1 : public NumberDragScreen {
  public:
    game1();
};

// Seven pictures counted; a 3, a 4 and a 5 are spare.
class game2 : public NumberDragScreen {
  public:
    game2();
};

// Sixteen plates counted with copies of the digits 0 to 9.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

// Four pictures counted, every tile used.
class game4 : public NumberDragScreen {
  public:
    game4();
};

// Five pictures counted; two 3s, either one in either place.
class game5 : public NumberDragScreen {
  public:
    game5();
};

// Three pictures counted; the tile 9 is spare.
class game6 : public NumberDragScreen {
  public:
    game6();
};

// Two pictures counted; the tiles 4 and 8 are spare.
class game7 : public NumberDragScreen {
  public:
    game7();
};

// The screen classes of lesson 24 under their module class names ("lesson24.game1"). The
// folder's qingjing runs lesson 14's scene ("lesson14.qingjing") and its tanmi2 lesson 10's
// copy panel ("lesson10.tanmi2").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson24
