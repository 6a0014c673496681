#pragma once

#include <vector>

#include "Korvane/Games/Drag_Free_NoCopy.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one Drag_Free_NoCopy: pieces btn0.. dragged anywhere and turned by
// `btnRotate` (when the module places one); no verdict.
class FreeDragScreen : public Korvane::Screen {
  public:
    struct Game {
        int count = 0;
        std::vector<double> scales = {};  // empty: the pieces keep their scale
        double rotate = -1;               // degrees per click of btnRotate
        bool resetRotation = true;        // Restart turns the pieces back to 0
    };

    FreeDragScreen(Setup setup, Game config);

    const Game& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;

  private:
    Game config_;
    Korvane::Games::Drag_Free_NoCopy game;
};

}  // namespace lessons
