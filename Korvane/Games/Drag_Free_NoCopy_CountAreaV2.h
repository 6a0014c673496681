#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/CountPieces.h"
#include "Korvane/Games/KeyEntry.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Drag_Free_NoCopy_CountArea whose check takes a key that replaces the stored key for this and
// every later check.
// Its rules: `CountPieces` (no drop rule), the verdict `PieceChecks::Counts`.
class Drag_Free_NoCopy_CountAreaV2 {
  public:
    Drag_Free_NoCopy_CountAreaV2() = default;
    Drag_Free_NoCopy_CountAreaV2(const Drag_Free_NoCopy_CountAreaV2&) = delete;
    Drag_Free_NoCopy_CountAreaV2& operator=(const Drag_Free_NoCopy_CountAreaV2&) = delete;

    // _ans: per area, the number of pieces it must hold. isSetTop: a pressed piece comes to the
    // top of its parent. A missing clip throws Korvane::MissingClip.
    void InitGame(const std::string& btnName, const std::string& _areaName, int btnCount,
                  int areaCount, Key _ans, const rt::ClipPtr& container, bool isSetTop = false);
    void Restart();
    bool Check(const std::optional<Key>& key = std::nullopt);
    const std::vector<rt::ClipPtr>& Btns() const { return core_.Btns(); }
    const std::vector<rt::ClipPtr>& Areas() const { return core_.Areas(); }

  private:
    CountPieces core_;
};

}  // namespace Korvane::Games
