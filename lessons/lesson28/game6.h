#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/Print_JumpV3.h"
#include "Korvane/Screen.h"

namespace lessons::lesson28 {

// Seven balloons btn0..btn6 painted with the swatches btnC0 and btnC1 (btnC0 lit and current
// from the start, as after a restart), and the sum of the colours with tiles nbtn0..nbtn3 onto
// area0..area2. Right only when both are.
class game6 : public Korvane::Screen {
  public:
    game6();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Print_JumpV3 game;
    Korvane::Games::Drag_FillNum gamea;
};

}  // namespace lessons::lesson28
