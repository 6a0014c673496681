#pragma once

#include "Korvane/Games/Drag_FillNum_AndJump.h"
#include "Korvane/Screen.h"

namespace lessons::lesson07 {

// Three wholes split into two parts ("_ is _ and _"); the indicators cir0 to cir2 show the
// first part of each. Any true splits are right.
class game1 : public Korvane::Screen {
  public:
    game1();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum_AndJump game;
};

}  // namespace lessons::lesson07
