#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/DragGesture.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane {
class Common;
}

namespace Korvane::Games {

// What Drag_Fill, Drag_Fill2 and Drag_Jump share: pieces dragged and snapped by bounding box
// onto target areas, put home by a reset, judged by exact position.
// The drop rule is `PlacePieces::Drop` (`HitTests::FirstHolding`, then `HitTests::SnapOnto`);
// the checks are `PieceChecks::PieceOnArea` and `PieceChecks::AnyPieceOnArea`.
class PlacePieces {
  public:
    // Runs after a snap: (the piece, its index, the area's index).
    using SnapHook = std::function<void(rt::Clip& piece, std::size_t btn, std::size_t area)>;

    // Looks up pieces (btnCount of them; the key's length when negative) and areas (one per
    // key entry), keeps the home positions and attaches the gesture. Does not reset. A missing
    // clip throws Korvane::MissingClip; false (and a trace line) for a missing container.
    bool Configure(const Report& report, const std::string& btnName, const std::string& areaName,
                   Key ans, const rt::ClipPtr& container, int btnCount, SnapHook onSnap = {});
    void Restart();
    bool Check(const std::optional<Key>& anotherAns);
    bool Check2(const std::optional<Key>& anotherAns);

    bool Configured() const { return configured_; }
    const Report& Reporter() const { return report_; }
    const std::vector<rt::ClipPtr>& Btns() const { return btns_; }
    const std::vector<rt::ClipPtr>& Areas() const { return areas_; }

  private:
    void Drop(rt::Clip& piece, std::size_t index);

    Report report_;
    std::shared_ptr<Common> common_;
    AnswerKey ans_;
    bool configured_ = false;
    SnapHook onSnap_;
    std::vector<rt::ClipPtr> btns_;
    std::vector<rt::ClipPtr> areas_;
    DragGesture gesture_;
};

}  // namespace Korvane::Games
