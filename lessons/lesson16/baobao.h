#pragma once

#include "Korvane/Games/Drag_Free_NoCopy_CountArea.h"
#include "Korvane/Screen.h"

namespace lessons::lesson16 {

// Two groups of ten: all ten pieces of the first group into its area, and ten of the twelve
// pieces of the second into its own. Judged by counting the pieces in each area.
class baobao : public Korvane::Screen {
  public:
    static constexpr int kGroup = 10;

    baobao();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Free_NoCopy_CountArea game;
    Korvane::Games::Drag_Free_NoCopy_CountArea gamea;
};

}  // namespace lessons::lesson16
