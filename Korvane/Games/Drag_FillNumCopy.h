#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/CopyPalette.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Numbered palette items stamp labelled copies into the copy host; a copy snaps onto the
// target area under the pointer. The check gives each area the label of the latest-made copy
// covering its registration point; -1 in the key demands an empty area.
// Its rules: copies are stamped by `CopyPalette`, a drop is `Drag_FillNumCopy::Drop`, the verdict
// `Drag_FillNumCopy::Check`.
class Drag_FillNumCopy {
  public:
    Drag_FillNumCopy() = default;
    Drag_FillNumCopy(const Drag_FillNumCopy&) = delete;
    Drag_FillNumCopy& operator=(const Drag_FillNumCopy&) = delete;

    // Throws Korvane::MissingClip when an item, its txt, an area, its txt or host is missing.
    void Init(const std::string& btnName, const std::string& _areaName, const Labels& btnNums,
              const std::vector<int>& _limits, const Key& _ans, const rt::ClipPtr& container);
    void Restart();
    bool Check(const std::optional<Key>& anotherAns = std::nullopt);

    const std::vector<rt::ClipPtr>& Btns() const { return palette_.Items(); }
    const std::vector<rt::ClipPtr>& Areas() const { return areas_; }
    const std::vector<rt::ClipPtr>& AddedBtns() const { return palette_.Copies(); }
    rt::ClipPtr CrtBtn() const { return palette_.Current(); }

  private:
    void Drop(rt::Clip& copy);
    std::string LabelOf(const rt::Clip& copy) const;

    Report report_;
    AnswerKey ans_;
    std::string areaName_;
    bool configured_ = false;
    std::vector<rt::ClipPtr> areas_;
    std::vector<rt::ClipPtr> areaTxts_;
    std::shared_ptr<Common> common_;
    CopyPalette palette_;
};

}  // namespace Korvane::Games
