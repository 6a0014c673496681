#pragma once

#include "Korvane/Games/Link_MultiV2.h"
#include "Korvane/Screen.h"

namespace lessons::lesson22 {

// Fifteen things btn3.. linked to the three group points btn0..btn2; right when every group
// point holds five links, however they came about.
class game5 : public Korvane::Screen {
  public:
    game5();

    static constexpr int kGroups = 3;
    static constexpr int kShare = 5;

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Link_MultiV2 game;
};

}  // namespace lessons::lesson22
