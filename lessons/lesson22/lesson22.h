#pragma once

#include "lessons/lessonkit/CopyPanelScreen.h"
#include "lessons/lessonkit/CountScreen.h"
#include "lessons/lessonkit/NumberDragScreen.h"
#include "runtime/runtime.h"

namespace lessons::lesson22 {

// Screens that are only a row; each constructor's row is in lesson22.cpp.

// Eighteen pieces shared between two groups.
class baobao : public CountScreen {
  public:
    baobao();
};

// Nine pieces shared among three groups.
class qingjing : public CountScreen {
  public:
    qingjing();
};

// The copy panel: number cards 1 to 20, counters and plates.
class tanmi2 : public CopyPanelScreen {
  public:
    tanmi2();
};

// Nine pieces b0.. shared among the three groups btn0...
class game1 : public CountScreen {
  public:
    game1();
};

// Four sharings, each answered by a tile not of its own index.
class game6 : public NumberDragScreen {
  public:
    game6();
};

// The screen classes of lesson 22 under their module class names ("lesson22.game1").
void registerClasses(rt::ClassRegistry& registry);

}  // namespace lessons::lesson22
