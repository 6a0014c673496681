#pragma once

#include <vector>

#include "Korvane/Games/Drag_Fill.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"

namespace lessons::lesson16 {

// Thirteen pieces onto a board of fifteen places, two of which stay empty. Two pairs of pieces
// look alike, so either piece of a pair may take either place.
class game4 : public Korvane::Screen {
  public:
    game4();

    // Area i takes piece StoredKey()[i]; -1: the place stays empty.
    static const Korvane::Games::Key& StoredKey();
    // Pieces 3 and 12 exchanged, pieces 0 and 8 exchanged, both.
    static const std::vector<Korvane::Games::Key>& Alternatives();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Fill game;
};

}  // namespace lessons::lesson16
