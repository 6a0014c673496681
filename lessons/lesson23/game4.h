#pragma once

#include "Korvane/Games/Drag_Free_NoCopy_CountArea.h"
#include "Korvane/Screen.h"

namespace lessons::lesson23 {

// Two families shared equally among the same six plates: three pieces of btn0.. and two of
// Btn0.. on each. Each family is counted against its own key.
class game4 : public Korvane::Screen {
  public:
    game4();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Free_NoCopy_CountArea game;
    Korvane::Games::Drag_Free_NoCopy_CountArea Game;
};

}  // namespace lessons::lesson23
