#pragma once

#include <vector>

#include "Korvane/Games/Drag_FillNumCopy.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one Drag_FillNumCopy: palette items btn0.. stamp copies into
// `host`, which snap onto target areas area0..; the verdict is the mechanic's check with its
// stored key.
class NumberCopyScreen : public Korvane::Screen {
  public:
    struct Game {
        Korvane::Games::Labels labels;  // item i shows labels[i]
        std::vector<int> limits;        // copies item i may make
        Korvane::Games::Key key;        // entry i: the text area i must show (-1: empty)
    };

    NumberCopyScreen(Setup setup, Game config);

    const Game& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Game config_;
    Korvane::Games::Drag_FillNumCopy game;
};

}  // namespace lessons
