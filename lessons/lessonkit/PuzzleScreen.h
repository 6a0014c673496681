#pragma once

#include <vector>

#include "Korvane/Games/Drag_Free_NoCopy_PinBanV5.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons {

// An assembly puzzle: Drag_Free_NoCopy_PinBanV5 with pieces btn0.. over the outlines area0..
// The mechanic stores no key, so the screen holds its keys: the verdict passes when one of them
// passes, in order.
class PuzzleScreen : public Korvane::Screen {
  public:
    struct Game {
        // How a piece counts as placed: its registration point on the area's drawn shape
        // (Check), or its box overlapping the area's box (Check3).
        enum class Test { Shape, Overlap };

        int pieces = 0;
        int areas = 0;
        bool snap = true;  // a released piece snaps onto the area whose shape holds it
        double rotate = -1;
        Test test = Test::Shape;
        std::vector<Korvane::Games::Key> keys;  // entry i: the area of piece i
    };

    PuzzleScreen(Setup setup, Game config);

    const Game& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Game config_;
    Korvane::Games::Drag_Free_NoCopy_PinBanV5 game;
};

}  // namespace lessons
