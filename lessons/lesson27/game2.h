#pragma once

#include "Korvane/Games/Print_Color2.h"
#include "Korvane/Screen.h"

namespace lessons::lesson27 {

// Four pictures btnA0..btnA3 tinted flat by the swatches btnC0..btnC3 (red, yellow, blue,
// green). Only the first is to be painted, red; the other three stay white.
class game2 : public Korvane::Screen {
  public:
    game2();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Print_Color2 game;
};

}  // namespace lessons::lesson27
