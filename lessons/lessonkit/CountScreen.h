#pragma once

#include <string>

#include "Korvane/Games/Drag_Free_NoCopy_CountArea.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one Drag_Free_NoCopy_CountArea: pieces <pieces>0.. laid freely
// into the groups <areas>0..; entry i of the key is how many pieces group i must hold.
class CountScreen : public Korvane::Screen {
  public:
    struct Game {
        std::string pieces = "btn";
        std::string areas = "area";
        int count = 0;            // pieces
        Korvane::Games::Key key;  // one count per group; its length is the group count
        bool setTop = false;
    };

    CountScreen(Setup setup, Game config);

    const Game& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Game config_;
    Korvane::Games::Drag_Free_NoCopy_CountArea game;
};

}  // namespace lessons
