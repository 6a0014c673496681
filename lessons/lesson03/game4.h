#pragma once

#include "Korvane/Games/Drag_Fill2.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons::lesson03 {

// The moon into the night sky and the sun into the day sky; the two meadows below are not
// tested.
class game4 : public Korvane::Screen {
  public:
    game4();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Fill2 game;
};

}  // namespace lessons::lesson03
