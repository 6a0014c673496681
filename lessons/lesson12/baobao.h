#pragma once

#include <array>

#include "Korvane/Games/Click_Switch.h"
#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson12 {

// Mark the six cards that make more than 10, then write their three additions with the
// tiles btnA0..btnA10 (3 to 13). The own check: the marks first, then each row's numbers from
// its own set, the first two adding up to the third, so the addends may stand in either order.
class baobao : public Korvane::Screen {
  public:
    // The numbers each row of three areas may hold: its two addends and their sum.
    static constexpr std::array<std::array<int, 3>, 3> kRows{{{9, 3, 12}, {8, 5, 13}, {7, 4, 11}}};

    baobao();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;
    bool RowsAdd();

    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Click_Switch gamea;
};

}  // namespace lessons::lesson12
