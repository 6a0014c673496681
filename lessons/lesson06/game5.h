#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson06 {

// Six comparisons with one number missing each; any tiles that make all six true are right.
class game5 : public Korvane::Screen {
  public:
    game5();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
};

}  // namespace lessons::lesson06
