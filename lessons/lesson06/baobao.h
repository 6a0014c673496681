#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/Drag_Free_Copy.h"
#include "Korvane/Screen.h"

namespace lessons::lesson06 {

// Three number tiles that make "_ > 13", "_ < 15" and "_ = 20" true, and two counters to stamp
// freely (they never count in the verdict).
class baobao : public Korvane::Screen {
  public:
    baobao();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Drag_Free_Copy drag;
};

}  // namespace lessons::lesson06
