#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Korvane/Games/DragGesture.h"
#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// What Drag_Free_NoCopy and Drag_Free_NoCopy_PinBanV5 share: pieces dragged anywhere, the
// piece released last as the current piece, the rotate button that turns it, and the reset
// (scale, rotation, home position).
class FreePieces {
  public:
    // Runs at a release, after the piece became the current piece.
    using DropHook = std::function<void(rt::Clip& piece)>;

    // Looks up btnCount pieces, keeps their home positions, attaches the gesture and, when the
    // container has a btnRotate, its click. Does not reset. A missing piece throws
    // Korvane::MissingClip; false (and a trace line) for a bad count or container.
    bool Configure(const Report& report, int btnCount, const std::string& btnName,
                   const rt::ClipPtr& container, std::vector<double> scales, double rotateTri,
                   DropHook onDrop = {});
    // No current piece; every piece gets the first scale (when given), rotation 0 (when
    // resetRotation) and its home position.
    void Restart(bool resetRotation);

    bool Configured() const { return configured_; }
    const Report& Reporter() const { return report_; }
    const std::vector<rt::ClipPtr>& Btns() const { return btns_; }
    rt::ClipPtr CrtBtn() const { return crtBtn_; }

  private:
    void Rotate();

    Report report_;
    bool configured_ = false;
    std::vector<double> scales_;
    double rotateTri_ = -1;
    DropHook onDrop_;
    std::vector<rt::ClipPtr> btns_;
    rt::ClipPtr crtBtn_;
    DragGesture gesture_;
    Listeners listeners_;
};

}  // namespace Korvane::Games
