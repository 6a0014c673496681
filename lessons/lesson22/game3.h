#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/Drag_Free_NoCopy_CountAreaV2.h"
#include "Korvane/Screen.h"

namespace lessons::lesson22 {

// Eight pieces tu0.. shared among four groups Area0.., and the share written with a tile.
class game3 : public Korvane::Screen {
  public:
    game3();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Drag_Free_NoCopy_CountAreaV2 Game;
};

}  // namespace lessons::lesson22
