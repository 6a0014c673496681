#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/PaintFrames.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Print_Jump with a colour mode: with _initColor false the cells take no paint until the first
// swatch click, which turns the mode on for good. While the mode is on, the reset lights
// swatch 0. Check writes no trace.
// Its rules: `PaintFrames::OnSwatch` and `PaintFrames::OnCell`, the verdicts `PaintFrames::Check`
// and `PaintFrames::CheckAnyColour` (CheckV2).
class Print_JumpV3 {
  public:
    Print_JumpV3() = default;
    Print_JumpV3(const Print_JumpV3&) = delete;
    Print_JumpV3& operator=(const Print_JumpV3&) = delete;

    void InitGame(const std::string& btnName, int _btnCount, int _colorCount, Key _ans,
                  const rt::ClipPtr& _container, const std::string& _colorName = "color",
                  bool _initColor = true);
    void Restart() { paint_.Reset(); }
    bool Check(const std::optional<Key>& key = std::nullopt) { return paint_.Check(key, false); }
    bool CheckV2() const { return paint_.CheckAnyColour(); }
    const std::vector<rt::ClipPtr>& Btns() const { return paint_.Cells(); }
    int CurrentColour() const { return paint_.CurrentColour(); }
    bool ColourMode() const { return paint_.ColourMode(); }

  private:
    PaintFrames paint_;
};

}  // namespace Korvane::Games
