#pragma once

#include <string>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Print_Jump.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one Print_Jump: paint cells b0.. (or another prefix) and colour
// swatches btnC0..; entry i of the key is the frame cell i must show (1 blank, k + 2 colour k;
// with `anyColour`, -2 accepts any colour).
class PaintScreen : public Korvane::Screen {
  public:
    struct Game {
        int colours = 1;
        Korvane::Games::Key key;  // one frame per cell; its length is the cell count
        std::string cells = "b";  // the paint cells' prefix
        bool anyColour = false;   // judge by CheckV2 (-2: any colour) instead of Check
    };

    PaintScreen(Setup setup, Game config);

    const Game& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Game config_;
    Korvane::Games::Print_Jump game;
};

}  // namespace lessons
