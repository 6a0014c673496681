#pragma once

#include "Korvane/Games/Link_MultiV2.h"
#include "Korvane/Screen.h"

namespace lessons::lesson09 {

// Three rows of cards: each sum in the middle row (btn5-btn9) is linked with its addition in
// the upper row (btn0-btn4) and its ten-and-ones form in the lower row (btn10-btn14).
class game5 : public Korvane::Screen {
  public:
    game5();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Link_MultiV2 game;
};

}  // namespace lessons::lesson09
