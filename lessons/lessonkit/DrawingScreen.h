#pragma once

#include <string>

#include "Korvane/Games/DrawingBoard.h"
#include "Korvane/Screen.h"

namespace lessons {

// A free drawing board screen: one DrawingBoard on the screen root (mcBoard, mcColorBoard,
// region, mcPen), no verdict. The board's options and what the restart button does are data.
class DrawingScreen : public Korvane::Screen {
  public:
    struct Board {
        // How Restart treats the board: a full reset (strokes, pen frame, colour) or the
        // strokes only.
        enum class Reset { Restart, ClearBoard };

        int boardIndex = 1;          // the drawing area's child index in the root
        int defaultColorIndex = -1;  // -1: black after a reset
        Reset reset = Reset::Restart;
        std::string restartTrace = {};  // a trace line written before the reset, if any
    };

    DrawingScreen(Setup setup, Board config);

    const Board& config() const { return config_; }
    const Korvane::Games::DrawingBoard& board() const { return draw; }

  protected:
    void InitGame() override;
    void Restart() override;

    Korvane::Games::DrawingBoard draw;

  private:
    Board config_;
};

}  // namespace lessons
