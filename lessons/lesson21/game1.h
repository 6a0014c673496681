#pragma once

#include "Korvane/Games/Drag_FillNumCopy.h"
#include "Korvane/Games/Drag_Free_NoCopy_CountAreaV2.h"
#include "Korvane/Screen.h"

namespace lessons::lesson21 {

// Sixteen butterflies one to a cell in the first sixteen cells of a grid of 48, and two
// repeated additions with the same sum stamped from a palette. Right when both are right; the
// numbers are judged first.
class game1 : public Korvane::Screen {
  public:
    game1();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Free_NoCopy_CountAreaV2 game;
    Korvane::Games::Drag_FillNumCopy Game;
};

}  // namespace lessons::lesson21
