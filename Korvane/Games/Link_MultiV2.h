#pragma once

#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/LinkPoints.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Links that only accumulate: a point may have many partners (the same one again, too), and
// every completed line stays until InitState. Entry i lists point i's allowed partners: at
// least one link and every link among them; [] skips the point, [-2, ...] demands no link.
// Its rules: a click is `LinkPoints::ClickMany`, the verdict `LinkPoints::CheckMany`.
class Link_MultiV2 {
  public:
    Link_MultiV2() = default;
    Link_MultiV2(const Link_MultiV2&) = delete;
    Link_MultiV2& operator=(const Link_MultiV2&) = delete;

    void Init(const std::string& btnName, Key ans, const rt::ClipPtr& container);
    void InitState() { points_.InitState(); }
    bool Check() const { return points_.CheckMany(); }
    void UnableGame() { points_.UnableGame(); }
    // The points in index order; their `link` lists are what a screen's own check reads.
    const std::vector<rt::ClipPtr>& Btns() const { return points_.Points(); }
    const DrawLine& Lines() const { return points_.Lines(); }

  private:
    LinkPoints points_;
};

}  // namespace Korvane::Games
