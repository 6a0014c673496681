#pragma once

#include <string>

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Print_Jump.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen that asks for numbers and a colouring of them: a Drag_FillNum of tiles btn0.. onto
// areas area0.., and a Print_Jump of paint cells with colour swatches. Right when the numbers
// are, and then the colours too; Restart sends the tiles home, then blanks the cells.
class NumberPaintScreen : public Korvane::Screen {
  public:
    struct Game {
        Korvane::Games::Labels labels;  // tile i shows labels[i]
        Korvane::Games::Key key;        // entry i: the text area i must show
        std::string cells = "pa";
        int colours = 2;
        Korvane::Games::Key paint;  // entry i: the frame cell i must show; its length is the count
        std::string swatches = "btnC";
    };

    NumberPaintScreen(Setup setup, Game config);

    const Game& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Game config_;
    Korvane::Games::Drag_FillNum game;
    Korvane::Games::Print_Jump gamea;
};

}  // namespace lessons
