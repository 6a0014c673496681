#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/GatedLinkScreen.h"
#include "lessons/lessonkit/LinkScreen.h"
#include "lessons/lessonkit/NumberCopyScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson12 {

// Screens that are only a row; each constructor's row is in lesson12.cpp.

// One addition, the addends in the order of their pictures; the tile 12 is a distractor.
class game1 : public NumberDragScreen {
  public:
    game1();
};

// One addition, the addends in the order of their pictures; the tile 13 is a distractor.
class game2 : public NumberDragScreen {
  public:
    game2();
};

// Four sums linked to their answers, each point with the next one.
class game3 : public LinkScreen {
  public:
    game3();
};

// Four take-aways linked to their answers behind the pen button color0.
class game4 : public GatedLinkScreen {
  public:
    game4();
};

// Four additions stamped from a palette of six numbers.
class game5 : public NumberCopyScreen {
  public:
    game5();
};

// Four take-aways stamped from a palette of seven numbers; 7 is needed four times.
class game6 : public NumberCopyScreen {
  public:
    game6();
};

// Six sums and take-aways linked to their answers behind the pen button color0.
class game7 : public GatedLinkScreen {
  public:
    game7();
};

// The copy panel: number cards 1 to 20, twenty pictures and three counters.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The screen classes of lesson 12 under their module class names ("lesson12.game1"), and the
// game4 module's library class "lesson12.btn_Color0_19". The folder's qingjing module runs
// lesson 14's scene class ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson12
