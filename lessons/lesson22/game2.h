#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/Link_MultiV3.h"
#include "Korvane/Screen.h"

namespace lessons::lesson22 {

// Two sharings drawn as lines (never judged) and answered by the tiles 2 and 3.
class game2 : public Korvane::Screen {
  public:
    game2();

    static constexpr int kPoints = 17;

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Link_MultiV3 Game;
};

}  // namespace lessons::lesson22
