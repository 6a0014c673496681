#pragma once

#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/LinkPoints.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Joins points in pairs with red lines: a click on a point starts a line that follows the
// pointer, a click on another point completes the link (replacing any earlier link of either
// point), a second click on the same point cancels. Entry i of the key is point i's partner;
// any negative entry skips its point.
// Its rules: a click is `LinkPoints::ClickOne`, the verdict `LinkPoints::CheckOne`.
class Link_Single {
  public:
    Link_Single() = default;
    Link_Single(const Link_Single&) = delete;
    Link_Single& operator=(const Link_Single&) = delete;

    void Init(const std::string& btnName, Key ans, const rt::ClipPtr& container);
    void InitState() { points_.InitState(); }
    bool Check() const { return points_.CheckOne(LinkPoints::OneSpecials::NegativeSkips); }
    void UnableGame() { points_.UnableGame(); }
    const std::vector<rt::ClipPtr>& Btns() const { return points_.Points(); }
    const DrawLine& Lines() const { return points_.Lines(); }

  private:
    LinkPoints points_;
};

}  // namespace Korvane::Games
