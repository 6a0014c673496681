#pragma once

#include "Korvane/Games/Click_Jump.h"
#include "Korvane/Screen.h"

namespace lessons::lesson25 {

// Opened by nothing. Two sentences to tick; a tick stays until Restart. Right with the second
// ticked and the first not.
class game4a : public Korvane::Screen {
  public:
    game4a();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Click_Jump game{Korvane::Games::ClickRule::OneWay};
};

}  // namespace lessons::lesson25
