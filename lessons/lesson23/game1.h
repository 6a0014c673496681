#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/Drag_Free_NoCopy_CountAreaV2.h"
#include "Korvane/Screen.h"

namespace lessons::lesson23 {

// Twelve pieces one to a cell in the first twelve cells of a grid of 36, then two number tiles
// that tell how the twelve cells are laid out. The cells are judged first; the tiles only when
// the cells are right.
class game1 : public Korvane::Screen {
  public:
    game1();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Free_NoCopy_CountAreaV2 game;
    Korvane::Games::Drag_FillNum Game;
};

}  // namespace lessons::lesson23
