#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/PlacePieces.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Drag_Fill whose snapped piece turns into a picture of its place: the piece hides and the area
// shows frame k + 2 for piece k (frame 1: the empty place).
// Its rules: a drop is `PlacePieces::Drop`, then the snap hook in `Drag_Jump::Init`; the verdict
// `PieceChecks::PieceOnArea`.
class Drag_Jump {
  public:
    Drag_Jump() = default;
    Drag_Jump(const Drag_Jump&) = delete;
    Drag_Jump& operator=(const Drag_Jump&) = delete;

    void Init(const std::string& btnName, const std::string& areaName, Key _ans,
              const rt::ClipPtr& container, int _btnCount = -1);
    // Pieces home and shown again, every area at frame 1.
    void Restart();
    bool Check(const std::optional<Key>& anotherAns = std::nullopt);
    const std::vector<rt::ClipPtr>& Btns() const { return core_.Btns(); }
    const std::vector<rt::ClipPtr>& Areas() const { return core_.Areas(); }

  private:
    std::string btnName_;
    PlacePieces core_;
};

}  // namespace Korvane::Games
