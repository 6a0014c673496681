#pragma once

#include "Korvane/Games/Drag_Fill.h"
#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson06 {

// Four of six dot cards onto their numbers (two pairs of alike cards, two distractors), and six
// numbers between two others. Right when the cards are placed (by one of the keys) and then the
// numbers are right.
class game6 : public Korvane::Screen {
  public:
    game6();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Fill game;
    Korvane::Games::Drag_FillNum gamea;
};

}  // namespace lessons::lesson06
