/*
 * Searches a list of areas for the first one that holds a piece's registration point.
 */
#include "Korvane/Games/HitTests.h"

namespace Korvane::Games {

std::optional<std::size_t> HitTests::FirstHolding(const std::vector<rt::ClipPtr>& areas,
                                                  const rt::Clip& piece, Test test) {
    const rt::Point p = RegPoint(piece);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // A null area is skipped but keeps its index.
        if (areas[i] && Holds(test, *areas[i], p)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace Korvane::Games
