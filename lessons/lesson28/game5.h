#pragma once

#include "Korvane/Games/Click_JumpV2.h"
#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson28 {

// 1, 4 and 5 in any order make 10 (tiles nbtn0..nbtn3 onto area0..area3), and one of ten
// cards behind the gate is to be marked. Right only when both parts are.
class game5 : public Korvane::Screen {
  public:
    game5();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Click_JumpV2 gamea;
};

}  // namespace lessons::lesson28
