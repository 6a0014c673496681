#pragma once

#include "Korvane/Games/Click_JumpV2.h"
#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson05 {

// Bundles of ten counted into tens (the 80 tile is spare), then the largest amount marked.
class game6 : public Korvane::Screen {
  public:
    game6();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Click_JumpV2 game0;
};

}  // namespace lessons::lesson05
