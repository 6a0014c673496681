#pragma once

#include "Korvane/Games/Drag_FillNumCopy.h"
#include "Korvane/Games/Drag_Free_Copy.h"
#include "Korvane/Screen.h"

namespace lessons::lesson16 {

// Numbers written digit by digit, beside three picture stamps that may be laid out freely;
// only the digits are judged. Both palettes stamp into the same host.
class game2 : public Korvane::Screen {
  public:
    game2();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNumCopy game;
    Korvane::Games::Drag_Free_Copy gamea;
};

}  // namespace lessons::lesson16
