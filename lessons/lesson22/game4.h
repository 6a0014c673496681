#pragma once

#include <string>

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/Print_Jump.h"
#include "Korvane/Screen.h"

namespace lessons::lesson22 {

// Nine cells painted in three equal shares of the three colours, and each share's size written
// with the tiles 3. The cells are judged first, by their frames in any arrangement.
class game4 : public Korvane::Screen {
  public:
    game4();

    // The sorted frames of the nine cells, joined by ",": three of each colour.
    static inline const std::string kShares = "2,2,2,3,3,3,4,4,4";

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Print_Jump gamea;
};

}  // namespace lessons::lesson22
