#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/FreeCopy.h"
#include "Korvane/Games/KeyEntry.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Drag_Free_Copy for palette items inside the screen's panelHost (the copy panel's palette):
// a new copy appears under the pointer, never at the item's place inside the panel.
// Its rules: `FreeCopy::Configure` (copies stamped by `CopyPalette`, no drop rule).
class Drag_Free_CopyInHost {
  public:
    Drag_Free_CopyInHost() = default;
    Drag_Free_CopyInHost(const Drag_Free_CopyInHost&) = delete;
    Drag_Free_CopyInHost& operator=(const Drag_Free_CopyInHost&) = delete;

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
