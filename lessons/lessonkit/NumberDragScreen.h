#pragma once

#include <vector>

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one Drag_FillNum: tiles btn0.. onto target areas area0.., judged
// by the mechanic's check with its stored key (or, failing that, with its alternative keys). A
// lesson's screen class derives from it and gives only its table row (label, title, chain, wired
// buttons) and its data.
class NumberDragScreen : public Korvane::Screen {
  public:
    struct Game {
        Korvane::Games::Labels labels;  // tile i shows labels[i]
        Korvane::Games::Key key;        // entry i: the text area i must show
        bool transform = false;
        // Alternative keys, tried in order when the stored key fails (none: the stored key
        // alone).
        std::vector<Korvane::Games::Key> alternatives = {};
    };

    NumberDragScreen(Setup setup, Game config);

    const Game& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Game config_;
    Korvane::Games::Drag_FillNum game;
};

}  // namespace lessons
