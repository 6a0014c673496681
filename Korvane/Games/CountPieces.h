#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/DragGesture.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// What the two CountArea mechanics share: pieces dragged anywhere (no snap), optionally
// brought to the top when pressed, and the check that counts the pieces in each target area.
class CountPieces {
  public:
    // Does not reset. A missing clip throws Korvane::MissingClip; false (and a trace line) for
    // a bad count or container.
    bool Configure(const Report& report, const std::string& btnName, const std::string& areaName,
                   int btnCount, int areaCount, Key ans, const rt::ClipPtr& container,
                   bool isSetTop);
    // Every piece back home; rotation and scale untouched.
    void Restart();
    // Counts against `key`.
    bool Check(const Key& key);

    bool Configured() const { return configured_; }
    AnswerKey& Ans() { return ans_; }
    const Report& Reporter() const { return report_; }
    const std::vector<rt::ClipPtr>& Btns() const { return btns_; }
    const std::vector<rt::ClipPtr>& Areas() const { return areas_; }

  private:
    Report report_;
    AnswerKey ans_;
    bool configured_ = false;
    std::vector<rt::ClipPtr> btns_;
    std::vector<rt::ClipPtr> areas_;
    DragGesture gesture_;
};

}  // namespace Korvane::Games
