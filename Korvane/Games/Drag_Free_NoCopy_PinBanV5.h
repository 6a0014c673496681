#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/FreePieces.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// The puzzle board: pieces dragged freely over fixed target areas area0, area1, ...; with
// isClose a released piece whose registration point lies on an area's drawn shape snaps onto
// it. There is no stored key: every check needs one.
// Its rules: the drop hook in `Drag_Free_NoCopy_PinBanV5::InitGame` (`HitTests::FirstHolding` by
// shape), the verdicts `PieceChecks::AreaHoldsPiece` (Check by shape, Check2 by overlap) and
// `PieceChecks::AnyPieceOnArea` (Check3).
class Drag_Free_NoCopy_PinBanV5 {
  public:
    Drag_Free_NoCopy_PinBanV5() = default;
    Drag_Free_NoCopy_PinBanV5(const Drag_Free_NoCopy_PinBanV5&) = delete;
    Drag_Free_NoCopy_PinBanV5& operator=(const Drag_Free_NoCopy_PinBanV5&) = delete;

    void InitGame(int btnCount, const std::string& btnName, int areaCount,
                  const rt::ClipPtr& container, std::vector<double> _scales = {},
                  double rotateTri = -1, bool isClose = true);
    // Rotation always back to 0.
    void Restart();
    // Entry i: the area whose drawn shape must hold piece i's registration point (negative:
    // skip). A missing key fails with a trace line.
    bool Check(const std::optional<Key>& ans);
    // As Check, by overlap of the two bounding boxes.
    bool Check3(const std::optional<Key>& ans);
    // Entry i: a list of pieces, one of which must stand exactly on area i; [] skips it.
    bool Check2(const std::optional<Key>& ans);

    const std::vector<rt::ClipPtr>& Btns() const { return core_.Btns(); }
    const std::vector<rt::ClipPtr>& Areas() const { return areas_; }
    rt::ClipPtr CrtBtn() const { return core_.CrtBtn(); }

  private:
    const Key* KeyFor(const std::optional<Key>& ans, const char* check) const;

    Report report_;
    bool isClose_ = true;
    bool configured_ = false;
    std::vector<rt::ClipPtr> areas_;
    FreePieces core_;
};

}  // namespace Korvane::Games
