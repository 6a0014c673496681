#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/PlacePieces.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Pieces dragged onto target areas: a released piece snaps onto the first area whose box holds
// its registration point; the check asks whether the piece each entry names stands exactly on
// its area.
// Its rules: a drop is `PlacePieces::Drop`, the verdict `PieceChecks::PieceOnArea`.
class Drag_Fill {
  public:
    Drag_Fill() = default;
    Drag_Fill(const Drag_Fill&) = delete;
    Drag_Fill& operator=(const Drag_Fill&) = delete;

    // _ans: per area, the index of its piece (negative: skip). _btnCount: the number of pieces,
    // -1 for the key's length. A missing clip throws Korvane::MissingClip.
    void Init(const std::string& btnName, const std::string& areaName, Key _ans,
              const rt::ClipPtr& container, int _btnCount = -1);
    void Restart();
    bool Check(const std::optional<Key>& anotherAns = std::nullopt);

    const std::vector<rt::ClipPtr>& Btns() const { return core_.Btns(); }

  private:
    PlacePieces core_;
};

}  // namespace Korvane::Games
