#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/CopyPalette.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// What Drag_Free_Copy and Drag_Free_CopyInHost share: a palette whose presses stamp copies that
// are dragged freely and turned by the rotate button. No check.
class FreeCopy {
  public:
    // inPanel: palette items inside the screen's panelHost, copies placed at the pointer.
    // Throws Korvane::MissingClip before changing anything when a clip is missing.
    void Configure(const std::string& mechanic, bool inPanel, int btnCount,
                   const std::string& btnName, const std::vector<int>& limits,
                   const rt::ClipPtr& container, const std::optional<std::vector<double>>& scales,
                   double rotateTri, const std::optional<Labels>& btnTxts, bool isSetTop);
    void Restart();

    const std::vector<rt::ClipPtr>& Btns() const { return palette_.Items(); }
    const std::vector<rt::ClipPtr>& AddedBtns() const { return palette_.Copies(); }
    rt::ClipPtr CrtBtn() const { return palette_.Current(); }

  private:
    void Rotate();

    Report report_;
    std::shared_ptr<Common> common_;
    double rotateTri_ = -1;
    bool isSetTop_ = false;
    bool configured_ = false;
    CopyPalette palette_;
    Listeners listeners_;
};

}  // namespace Korvane::Games
