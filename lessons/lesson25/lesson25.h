#pragma once

#include "lessons/lessonkit/ClickScreen.h"
#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/GatedLinkScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "lessons/lessonkit/SwitchScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson25 {

// Screens that are only a row; each constructor's row is in lesson25.cpp.

// Five number cards; the three in order are marked.
class baobao : public SwitchScreen {
  public:
    baobao();
};

// The copy panel: thirteen pictures to lay out in pairs.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// The number between 11 and 13.
class game1 : public NumberDragScreen {
  public:
    game1();
};

// The number between 3 and 5.
class game2 : public NumberDragScreen {
  public:
    game2();
};

// Three pairs of mittens joined.
class game3 : public GatedLinkScreen {
  public:
    game3();
};

// Four numbers joined to their dot cards.
class game4 : public GatedLinkScreen {
  public:
    game4();
};

// Four pairs of shoes joined.
class game6 : public GatedLinkScreen {
  public:
    game6();
};

// Eight numbers; the four between 10 and 15 are marked.
class game7 : public ClickScreen {
  public:
    game7();
};

// Opened by nothing: game2 again under the label Game1.
class game1a : public NumberDragScreen {
  public:
    game1a();
};

// Opened by nothing: game7's task after Game7.
class game8 : public ClickScreen {
  public:
    game8();
};

// The screen classes of lesson 25 under their module class names ("lesson25.game1"), with the
// three modules that nothing opens (game1a, game4a, game8). The folder's qingjing runs lesson
// 14's scene ("lesson14.qingjing").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson25
