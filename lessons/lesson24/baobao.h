#pragma once

#include "Korvane/Games/Click_Diff.h"
#include "Korvane/Screen.h"

namespace lessons::lesson24 {

// Spot the difference: items btn0..btn4 in the left picture, btn5..btn9 in the right one; a
// click on either of a pair marks both. Right once all five pairs are found.
class baobao : public Korvane::Screen {
  public:
    baobao();

    static constexpr int kItems = 10;

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Click_Diff game;
};

}  // namespace lessons::lesson24
