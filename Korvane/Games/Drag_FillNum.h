#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/NumberDrag.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Number tiles dragged onto target areas; the check gives each area the label of the tile that
// covers its registration point and compares the area texts with the key.
// Its rules: a drop is `NumberDrag::Drop`, the verdict `NumberDrag::Check`.
class Drag_FillNum {
  public:
    Drag_FillNum() = default;
    Drag_FillNum(const Drag_FillNum&) = delete;
    Drag_FillNum& operator=(const Drag_FillNum&) = delete;

    // Throws Korvane::MissingClip when a tile, an area or a txt of theirs is missing.
    void Init(const std::string& btnName, const std::string& areaName, const Labels& btnNums,
              const Key& _ans, const rt::ClipPtr& container, bool _isTransform = false);
    void Restart();
    bool Check(const std::optional<Key>& anotherAns = std::nullopt);
    const std::vector<rt::ClipPtr>& Areas() const { return core_.Areas(); }

  private:
    NumberDrag core_;
};

}  // namespace Korvane::Games
