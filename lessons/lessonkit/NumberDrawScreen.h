#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Games/DrawingBoard.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons {

// A number-drag exercise beside a free drawing board: tiles btn0.. onto areas area0..,
// judged by the mechanic's check; the board (mcBoard, mcColorBoard, region, mcPen) is never
// judged. Restart sends the tiles home, then erases the strokes and shows the pointer again
// (UnableDraw): the chosen colour and thickness stay.
class NumberDrawScreen : public Korvane::Screen {
  public:
    struct Game {
        Korvane::Games::Labels labels;  // tile i shows labels[i]
        Korvane::Games::Key key;        // entry i: the text area i must show
    };

    NumberDrawScreen(Setup setup, Game config);

    const Game& config() const { return config_; }
    const Korvane::Games::DrawingBoard& board() const { return draw; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Game config_;
    Korvane::Games::Drag_FillNum game;
    Korvane::Games::DrawingBoard draw;
};

}  // namespace lessons
