#pragma once

#include "Korvane/Games/Click_Jump.h"
#include "Korvane/Screen.h"

namespace lessons::lesson27 {

// Four pictures, no gate, the toggle rule: a click marks a picture (frame 1) and the next
// unmarks it (frame 2). Only the last one is to be marked.
class game1 : public Korvane::Screen {
  public:
    game1();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Click_Jump game{Korvane::Games::ClickRule::Toggle};
};

}  // namespace lessons::lesson27
