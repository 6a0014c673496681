#pragma once

#include "Korvane/Games/Click_Jump.h"
#include "Korvane/Screen.h"

namespace lessons::lesson25 {

// Two sentences to tick; a click toggles an item between its default frame 2 and its mark
// frame 1. Right with the first ticked and the second not.
class game5 : public Korvane::Screen {
  public:
    game5();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Click_Jump game{Korvane::Games::ClickRule::Toggle};
};

}  // namespace lessons::lesson25
