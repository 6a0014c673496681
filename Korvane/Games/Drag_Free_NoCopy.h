#pragma once

#include <string>
#include <vector>

#include "Korvane/Games/FreePieces.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Pieces dragged anywhere; btnRotate turns the piece released last. No check.
// Its rules: `FreePieces` (no drop rule; `FreePieces::Rotate` turns).
class Drag_Free_NoCopy {
  public:
    Drag_Free_NoCopy() = default;
    Drag_Free_NoCopy(const Drag_Free_NoCopy&) = delete;
    Drag_Free_NoCopy& operator=(const Drag_Free_NoCopy&) = delete;

    // _scales: its first value is every piece's scale after a reset (empty: scales untouched).
    // rotateTri: degrees added per click of btnRotate. A missing piece throws
    // Korvane::MissingClip.
    void InitGame(int btnCount, const std::string& btnName, const rt::ClipPtr& container,
                  std::vector<double> _scales = {}, double rotateTri = -1,
                  bool _isResetRotation = true);
    void Restart();
    const std::vector<rt::ClipPtr>& Btns() const { return core_.Btns(); }
    rt::ClipPtr CrtBtn() const { return core_.CrtBtn(); }

  private:
    bool isResetRotation_ = true;
    FreePieces core_;
};

}  // namespace Korvane::Games
