#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/DragGesture.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane {
class Common;
}

namespace Korvane::Games {

// What Drag_FillNum and Drag_FillNum_AndJump share: number tiles dragged and snapped onto
// target areas, and the check that writes the area texts and compares them with a key.
// The drop rule is `NumberDrag::Drop` (the first area whose box holds the tile's registration
// point, `HitTests::FirstHolding`, then `HitTests::SnapOnto`); the check is `NumberDrag::Check`.
class NumberDrag {
  public:
    // Runs at a snap, before the transform is taken: (area index, tile index).
    using SnapHook = std::function<void(std::size_t area, std::size_t tile)>;

    // Looks up tiles and areas, writes the labels, keeps the home positions (and transforms)
    // and attaches the gesture. Does not reset; throws MissingClip before changing anything.
    void Configure(const Report& report, const std::string& btnName, const std::string& areaName,
                   const Labels& btnNums, const Key& ans, const rt::ClipPtr& container,
                   bool isTransform, SnapHook onSnap);
    // Back to unconfigured and inert: a later step of the owner's configuration failed.
    void Disable();
    void Restart();
    bool Check(const std::optional<Key>& anotherAns);

    bool Configured() const { return configured_; }
    const std::vector<rt::ClipPtr>& Btns() const { return btns_; }
    const std::vector<rt::ClipPtr>& Areas() const { return areas_; }
    const std::vector<std::string>& LabelTexts() const { return labels_; }

  private:
    void Drop(rt::Clip& tile, std::size_t index);

    Report report_;
    std::shared_ptr<Common> common_;
    AnswerKey ans_;
    std::string areaName_;
    bool isTransform_ = false;
    bool configured_ = false;
    SnapHook onSnap_;
    std::vector<rt::ClipPtr> btns_;
    std::vector<rt::ClipPtr> areas_;
    std::vector<rt::ClipPtr> areaTxts_;
    std::vector<std::string> labels_;
    DragGesture gesture_;
};

}  // namespace Korvane::Games
