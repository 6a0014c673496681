#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson09 {

// The tiles 1 to 9 and a second 5 into five pairs of areas (area0 and area1, ...): right when
// every pair makes exactly ten, in any place and either order.
class tanmi1 : public Korvane::Screen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
};

}  // namespace lessons::lesson09
