#pragma once

#include <optional>

#include "runtime/clip.h"

namespace Korvane::Games {

// The kit's per-item state on the placed clips (rt::Fields). Positions and transforms are kept
// exactly as read, never rounded, so a snapped piece passes the exact-position test.
class NamedFields {
  public:
    static constexpr const char* kPos = "pos";                // rt::Point: home position
    static constexpr const char* kTrans = "trans";            // rt::Matrix: home transform
    static constexpr const char* kScaleValue = "scaleValue";  // double: copy scale
    static constexpr const char* kOriScaleX = "oriScaleX";    // double
    static constexpr const char* kOriScaleY = "oriScaleY";    // double
    static constexpr const char* kIndex = "index";            // int
    static constexpr const char* kLink = "link";              // int (none: missing), vector<int>
    static constexpr const char* kLine = "line";              // weak_ptr<Clip>
    static constexpr const char* kAns = "ans";                // int
    static constexpr const char* kBelong = "belong";          // int

    // Home position: pos := (x, y); RestorePos puts the clip back (nothing without pos).
    static void SavePos(rt::Clip& clip);
    static std::optional<rt::Point> Pos(const rt::Clip& clip);
    static void RestorePos(rt::Clip& clip);
    // Home transform: trans := the whole matrix.
    static void SaveTrans(rt::Clip& clip);
    static std::optional<rt::Matrix> Trans(const rt::Clip& clip);
    // Numbers: a field holding an int is read as a double too.
    static void SetNumber(rt::Clip& clip, const char* name, double value);
    static std::optional<double> Number(const rt::Clip& clip, const char* name);
    static void SetInt(rt::Clip& clip, const char* name, int value);
    static std::optional<int> Int(const rt::Clip& clip, const char* name);
};

}  // namespace Korvane::Games
