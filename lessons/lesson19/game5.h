#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Print_Jump.h"
#include "Korvane/Screen.h"

namespace lessons::lesson19 {

// A row of 24 cells b0..b23: the first three and the 11th to the 14th coloured (one colour,
// swatch btnC0); then the tiles 0, 3 and 4 (btn0..btn2) tell how many are coloured at the
// start, from the 11th on and after the 20th. Right only when both are.
class game5 : public Korvane::Screen {
  public:
    game5();

    static Korvane::Games::Key CellKey();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Print_Jump gamea;
};

}  // namespace lessons::lesson19
