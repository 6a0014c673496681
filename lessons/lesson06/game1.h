#pragma once

#include "Korvane/Games/Drag_Fill.h"
#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson06 {

// Four dot cards onto their numbers (places 2 and 3 take the alike cards either way), and eight
// numbers between two others. Right when the cards are placed (by one of the keys) and then the
// numbers are right.
class game1 : public Korvane::Screen {
  public:
    game1();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Fill game;
    Korvane::Games::Drag_FillNum game_;
};

}  // namespace lessons::lesson06
