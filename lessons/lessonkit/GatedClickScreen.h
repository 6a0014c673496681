#pragma once

#include <utility>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one click mechanic (Click_JumpV2 or Click_SwitchV2, which take the
// same data): switch items btn0.. behind the colour gate `color0`, one key entry per item (the
// frame it must show).
template <typename Mechanic>
class GatedClickScreen : public Korvane::Screen {
  public:
    struct Game {
        int defaultFrame = 2;
        int markFrame = 1;
        Korvane::Games::Key key;  // one frame per item; its length is the item count
    };

    GatedClickScreen(Setup setup, Game config)
        : Screen(std::move(setup)), config_(std::move(config)) {}

    const Game& config() const { return config_; }

  protected:
    void InitGame() override {
        game.Init(config_.defaultFrame, config_.markFrame, config_.key,
                  static_cast<int>(config_.key.size()), Root(), Need("color0"));
    }
    void Restart() override { game.Restart(); }
    bool Verdict() override { return game.Check(); }

  private:
    Game config_;
    Mechanic game;
};

}  // namespace lessons
