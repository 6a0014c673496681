#pragma once

#include "Korvane/Games/Drag_Jump.h"
#include "Korvane/Screen.h"

namespace lessons::lesson26 {

// Three pictures btn0..btn2 to their places area0..area2: a piece that snaps disappears and
// its place shows it (frame k + 2 for piece k). Right when every place holds its own piece.
class game5 : public Korvane::Screen {
  public:
    game5();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Jump game;
};

}  // namespace lessons::lesson26
