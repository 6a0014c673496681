#pragma once

#include "Korvane/Games/Drag_Fill.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Link_Single.h"
#include "Korvane/Screen.h"

namespace lessons::lesson04 {

// Word cards into four places (the first month, the last month, the two weekend days), then
// three months joined to their numbers.
class game1 : public Korvane::Screen {
  public:
    game1();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Fill game;
    Korvane::Games::Link_Single gamea;
};

}  // namespace lessons::lesson04
