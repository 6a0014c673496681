#pragma once

#include <string>
#include <vector>

#include "Korvane/Games/Drag_Fill.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one Drag_Fill: pieces <pieces>0.. dragged onto the target areas
// <areas>0..; entry i of the key is the piece area i takes.
class PlaceScreen : public Korvane::Screen {
  public:
    struct Game {
        std::string pieces = "b";
        std::string areas = "btn";
        Korvane::Games::Key key;
        int count = -1;  // pieces; -1: as many as the key has entries
        // Tried in turn after the key; the first that passes gives praise.
        std::vector<Korvane::Games::Key> alternatives = {};
    };

    PlaceScreen(Setup setup, Game config);

    const Game& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Game config_;
    Korvane::Games::Drag_Fill game;
};

}  // namespace lessons
