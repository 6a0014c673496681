#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// What Print_Jump and Print_JumpV3 share: paint cells that show frame 1 blank and frame k + 2
// in colour k, swatches whose index (after the swatch prefix) is their colour, the current
// colour, and the frame checks.
class PaintFrames {
  public:
    PaintFrames() = default;
    PaintFrames(const PaintFrames&) = delete;
    PaintFrames& operator=(const PaintFrames&) = delete;

    void SetReport(const Report& report) { report_ = report; }
    // Cells and swatches were looked up by the caller. `colourMode`: whether cell clicks paint
    // before the first swatch click. Does not reset.
    void Configure(std::vector<rt::ClipPtr> cells, std::vector<rt::ClipPtr> swatches,
                   const std::string& swatchPrefix, Key ans, bool colourMode);

    // Current colour 0, every cell blank; with colour mode on swatch 0 is lit first.
    void Reset();
    // Every cell shows its entry's frame. `key`: replaces the stored key first. `trace`: the
    // first differing cell writes its index, its frame and its entry.
    bool Check(const std::optional<Key>& key, bool trace);
    // The stored key, with -2 for "any colour" (any frame but 1).
    bool CheckAnyColour() const;

    bool Configured() const { return configured_; }
    bool ColourMode() const { return colourMode_; }
    int CurrentColour() const { return colour_; }
    const std::vector<rt::ClipPtr>& Cells() const { return cells_; }
    const std::vector<rt::ClipPtr>& Swatches() const { return swatches_; }

  private:
    void OnSwatch(rt::Clip& swatch, std::size_t position);
    void OnCell(rt::Clip& cell);
    void Highlight();

    Report report_;
    AnswerKey ans_;
    std::vector<rt::ClipPtr> cells_;
    std::vector<rt::ClipPtr> swatches_;
    std::string swatchPrefix_;
    int colour_ = 0;
    bool colourMode_ = true;
    bool configured_ = false;
    Listeners listeners_;
};

}  // namespace Korvane::Games
