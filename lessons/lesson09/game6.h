#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson09 {

// Twelve tiles into four additions "_ + _ = _": any four true additions are right, whichever
// tiles form them and in whatever order.
class game6 : public Korvane::Screen {
  public:
    game6();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
};

}  // namespace lessons::lesson09
