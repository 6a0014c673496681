#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/PaintFrames.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Colouring by frames: a swatch click makes its colour current (and lights it), a cell click
// shows the cell's frame of that colour (colour k: frame k + 2; frame 1 is blank). Entry i of
// the key is the frame cell i must show.
// Its rules: `PaintFrames::OnSwatch` and `PaintFrames::OnCell`, the verdicts `PaintFrames::Check`
// and `PaintFrames::CheckAnyColour` (CheckV2).
class Print_Jump {
  public:
    Print_Jump() = default;
    Print_Jump(const Print_Jump&) = delete;
    Print_Jump& operator=(const Print_Jump&) = delete;

    void InitGame(const std::string& btnName, int _btnCount, int _colorCount, Key _ans,
                  const rt::ClipPtr& _container, const std::string& _colorName = "color");
    // Current colour 0, its swatch lit, every cell blank: the lit swatch always names the
    // colour a cell click paints, at the start as after a restart.
    void Restart() { paint_.Reset(); }
    // A key given here replaces the stored key for this and every later check.
    bool Check(const std::optional<Key>& key = std::nullopt) { return paint_.Check(key, true); }
    // As Check on the stored key, with -2 accepting any colour.
    bool CheckV2() const { return paint_.CheckAnyColour(); }
    const std::vector<rt::ClipPtr>& Btns() const { return paint_.Cells(); }
    int CurrentColour() const { return paint_.CurrentColour(); }

  private:
    PaintFrames paint_;
};

}  // namespace Korvane::Games
