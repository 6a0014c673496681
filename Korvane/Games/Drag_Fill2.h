#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/PlacePieces.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Drag_Fill with a second check in which each place accepts any piece of a list.
// Its rules: a drop is `PlacePieces::Drop`, the verdicts `PieceChecks::PieceOnArea` (Check) and
// `PieceChecks::AnyPieceOnArea` (Check2).
class Drag_Fill2 {
  public:
    Drag_Fill2() = default;
    Drag_Fill2(const Drag_Fill2&) = delete;
    Drag_Fill2& operator=(const Drag_Fill2&) = delete;

    // _ans: per area, the index of its piece (negative: skip). _btnCount: the number of pieces,
    // -1 for the key's length. A missing clip throws Korvane::MissingClip.
    void Init(const std::string& btnName, const std::string& areaName, Key _ans,
              const rt::ClipPtr& container, int _btnCount = -1);
    void Restart();
    bool Check(const std::optional<Key>& anotherAns = std::nullopt);
    // Entry i: a list of pieces, one of which must stand exactly on area i; [] skips it.
    bool Check2(const std::optional<Key>& anotherAns = std::nullopt);
    const std::vector<rt::ClipPtr>& Btns() const { return core_.Btns(); }
    const std::vector<rt::ClipPtr>& Areas() const { return core_.Areas(); }

  private:
    PlacePieces core_;
};

}  // namespace Korvane::Games
