#pragma once

#include "Korvane/Games/Drag_Fill.h"
#include "Korvane/Games/Link_Single.h"
#include "Korvane/Screen.h"

namespace lessons::lesson18 {

// Numerals linked to their dot cards (points btn0..btn5), and three dot pictures b0..b2 dragged
// onto the numbered places a0..a2. Right only when both are.
class game1 : public Korvane::Screen {
  public:
    game1();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Link_Single game;
    Korvane::Games::Drag_Fill gamea;
};

}  // namespace lessons::lesson18
