#pragma once

#include "Korvane/Games/Click_JumpV2.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one Click_JumpV2: switch items btn0.. behind the colour gate
// `color0`, one key entry per item (the frame it must show).
class ClickScreen : public Korvane::Screen {
  public:
    struct Game {
        int defaultFrame = 2;
        int markFrame = 1;
        Korvane::Games::Key key;  // one frame per item; its length is the item count
    };

    ClickScreen(Setup setup, Game config);

    const Game& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Game config_;
    Korvane::Games::Click_JumpV2 game;
};

}  // namespace lessons
