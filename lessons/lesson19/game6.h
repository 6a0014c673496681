#pragma once

#include "Korvane/Games/Click_JumpV2.h"
#include "Korvane/Games/Click_Switch_CountV2.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons::lesson19 {

// Thirty-four numbered flags btn0..btn33: the first seven and the 21st marked; and any six of
// the nine balloons Btn0..Btn8. One tap on the crayon box color0 opens both.
class game6 : public Korvane::Screen {
  public:
    game6();

    static Korvane::Games::Key FlagKey();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Click_JumpV2 game;
    Korvane::Games::Click_Switch_CountV2 gamea;
};

}  // namespace lessons::lesson19
