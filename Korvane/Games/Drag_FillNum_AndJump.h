#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/NumberDrag.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Drag_FillNum with indicator clips: indicator j watches target area jumpArea[j] and shows
// frame n + 1 when a tile labelled n snaps onto it.
// Its rules: a drop is `NumberDrag::Drop`, then `Drag_FillNum_AndJump::Snapped`; the verdict
// `NumberDrag::Check`.
class Drag_FillNum_AndJump {
  public:
    Drag_FillNum_AndJump() = default;
    Drag_FillNum_AndJump(const Drag_FillNum_AndJump&) = delete;
    Drag_FillNum_AndJump& operator=(const Drag_FillNum_AndJump&) = delete;

    // Throws Korvane::MissingClip when a tile, an area, a txt or an indicator is missing.
    void Init(const std::string& btnName, const std::string& areaName, const std::string& jumpName,
              const Labels& btnNums, const Key& _ans, const std::vector<int>& jumpArea,
              const rt::ClipPtr& container, bool _isTransform = false);
    void Restart();
    bool Check(const std::optional<Key>& anotherAns = std::nullopt);
    const std::vector<rt::ClipPtr>& Areas() const { return core_.Areas(); }

  private:
    void Snapped(std::size_t area, std::size_t tile);

    Report report_;
    NumberDrag core_;
    std::vector<int> jumpArea_;
    std::vector<rt::ClipPtr> jumps_;
    bool configured_ = false;
};

}  // namespace Korvane::Games
