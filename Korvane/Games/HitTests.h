#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/clip.h"

namespace Korvane::Games {

// The kit's hit tests. Points are registration points (a clip's x and y in its parent) handed
// to tests that take stage coordinates, unconverted: this holds because the screen root and the
// copy host sit at the stage origin, unscaled and unturned (their concatenated matrix is the
// identity), as every drop and check of the kit assumes.
class HitTests {
  public:
    enum class Test { Box, Shape };

    static rt::Point RegPoint(const rt::Clip& clip) { return {clip.x(), clip.y()}; }
    // Bounding-box test: p inside the stage bounds of everything `clip` draws.
    static bool BoxHolds(const rt::Clip& clip, rt::Point p) {
        return clip.hitTestPoint(p.x, p.y, false);
    }
    // Shape test: p on the drawn shapes themselves.
    static bool ShapeHolds(const rt::Clip& clip, rt::Point p) {
        return clip.hitTestPoint(p.x, p.y, true);
    }
    static bool Holds(Test test, const rt::Clip& clip, rt::Point p) {
        return test == Test::Box ? BoxHolds(clip, p) : ShapeHolds(clip, p);
    }
    // Overlap test of the two bounding boxes.
    static bool Overlap(const rt::Clip& a, const rt::Clip& b) { return a.hitTestObject(b); }
    // Exact-position test: only a snap makes it hold.
    static bool SamePosition(const rt::Clip& piece, const rt::Clip& area) {
        return piece.x() == area.x() && piece.y() == area.y();
    }

    // Snap search: the first area, in index order, whose test holds the piece's registration
    // point.
    static std::optional<std::size_t> FirstHolding(const std::vector<rt::ClipPtr>& areas,
                                                   const rt::Clip& piece, Test test = Test::Box);
    // Snap: the piece's registration point onto the area's.
    static void SnapOnto(rt::Clip& piece, const rt::Clip& area) {
        piece.setPosition({area.x(), area.y()});
    }
};

}  // namespace Korvane::Games
