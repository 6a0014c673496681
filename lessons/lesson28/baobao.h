#pragma once

#include "Korvane/Games/Click_SwitchV2.h"
#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"

namespace lessons::lesson28 {

// Twelve cards behind the gate, one of them to be marked, and a sum of three: tiles
// btnN0..btnN5 onto area0..area3. Right when the one card is marked and the first three areas
// add up to the fourth, which is 12.
class baobao : public Korvane::Screen {
  public:
    baobao();

    static constexpr int kSum = 12;

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Click_SwitchV2 game;
    Korvane::Games::Drag_FillNum gamea;
};

}  // namespace lessons::lesson28
