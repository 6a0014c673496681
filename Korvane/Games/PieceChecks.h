#pragma once

#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// The checks of the place-a-piece and free-drag mechanics, on their pieces and target areas.
// Bad keys (an entry of the wrong kind, an index with no clip) fail with one trace line.
class PieceChecks {
  public:
    // Entry i belongs to area i: the index of the piece that must stand exactly on it; any
    // negative entry skips the area.
    static bool PieceOnArea(const Report& report, const std::vector<rt::ClipPtr>& btns,
                            const std::vector<rt::ClipPtr>& areas, const Key& key);
    // Entry i belongs to area i: a list of pieces, one of which must stand exactly on it; an
    // empty list skips the area.
    static bool AnyPieceOnArea(const Report& report, const std::vector<rt::ClipPtr>& btns,
                               const std::vector<rt::ClipPtr>& areas, const Key& key);

    enum class Hold { Shape, Overlap };
    // Entry i belongs to piece i: the index of the area that must hold it, by the shape test of
    // the piece's registration point or by overlap of the two boxes; negative entries skip.
    static bool AreaHoldsPiece(const Report& report, const std::vector<rt::ClipPtr>& btns,
                               const std::vector<rt::ClipPtr>& areas, const Key& key, Hold hold);

    // The pieces whose registration point lies in each area's bounding box (a piece may count
    // for several areas).
    static std::vector<int> CountPerArea(const std::vector<rt::ClipPtr>& btns,
                                         const std::vector<rt::ClipPtr>& areas);
    // Entry i belongs to area i: how many pieces it must hold. Traces the counts and the key.
    static bool Counts(const Report& report, const std::vector<rt::ClipPtr>& btns,
                       const std::vector<rt::ClipPtr>& areas, const Key& key);
};

}  // namespace Korvane::Games
