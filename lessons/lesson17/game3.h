#pragma once

#include "Korvane/Games/Click_JumpV2.h"
#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson17 {

// Ten bundles of ten: the tile 100 out of 90, 100 and 110 (tiles Btn0..Btn2), and every one of
// the twenty stars btn0..btn19 marked once the star box color0 has been opened. Right only
// when both are.
class game3 : public Korvane::Screen {
  public:
    game3();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Click_JumpV2 gamea;
};

}  // namespace lessons::lesson17
