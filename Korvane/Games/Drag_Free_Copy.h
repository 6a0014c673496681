#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/FreeCopy.h"
#include "Korvane/Games/KeyEntry.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// A palette on the screen whose every press stamps a copy into the copy host, up to each item's
// copy limit; copies are dragged freely and turned by btnRotate. No check.
// Its rules: `FreeCopy::Configure` (copies stamped by `CopyPalette`, no drop rule).
class Drag_Free_Copy {
  public:
    Drag_Free_Copy() = default;
    Drag_Free_Copy(const Drag_Free_Copy&) = delete;
    Drag_Free_Copy& operator=(const Drag_Free_Copy&) = delete;

    // _scales: [scale of labelled copies, scale of the others]; none: [1, 1]. rotateTri: degrees
    // per click of btnRotate. btnTxts: labels of the first items. Throws Korvane::MissingClip
    // when an item, a labelled item's txt or host is missing.
    void InitGame(int btnCount, const std::string& btnName, const std::vector<int>& _limits,
                  const rt::ClipPtr& container,
                  const std::optional<std::vector<double>>& _scales = std::nullopt,
                  double rotateTri = -1, const std::optional<Labels>& btnTxts = std::nullopt,
                  bool _isSetTop = false);
    void Restart();

    rt::ClipPtr CrtBtn() const { return core_.CrtBtn(); }
    const std::vector<rt::ClipPtr>& Btns() const { return core_.Btns(); }
    const std::vector<rt::ClipPtr>& AddedBtns() const { return core_.AddedBtns(); }

  private:
    FreeCopy core_;
};

}  // namespace Korvane::Games
