/*
 * Puts a thin front on one LinkPoints that holds all the state; play, reset and verdict are
 * forwarded to it.
 */
#pragma once

#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/LinkPoints.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Link_MultiV2 behind a colour gate.
// Its rules: a click is `LinkPoints::ClickMany`, the verdict `LinkPoints::CheckMany`.
class Link_MultiV3 {
  public:
    Link_MultiV3() = default;
    Link_MultiV3(const Link_MultiV3&) = delete;
    Link_MultiV3& operator=(const Link_MultiV3&) = delete;

    void Init(const std::string& _btnName, Key ans, const rt::ClipPtr& _container,
              const rt::ClipPtr& color);
    void InitState() { points_.InitState(); }
    bool Check() const { return points_.CheckMany(); }
    void UnableGame() { points_.UnableGame(); }
    // The gate holds back clicks on points only: Check gives its verdict whether or not it is
    // open, and InitState leaves it as it is.
    bool GateOpen() const { return points_.GateOpen(); }
    const std::vector<rt::ClipPtr>& Btns() const { return points_.Points(); }
    const DrawLine& Lines() const { return points_.Lines(); }

  private:
    LinkPoints points_;
};

}  // namespace Korvane::Games
