/*
 * Hands the tiles, labels and key to NumberDrag, which does the dragging and the check.
 */
#include "Korvane/Games/Drag_FillNum.h"

namespace Korvane::Games {

void Drag_FillNum::Init(const std::string& btnName, const std::string& areaName,
                        const Labels& btnNums, const Key& _ans, const rt::ClipPtr& container,
                        bool _isTransform) {
    core_.Configure(Report(container.get(), "Drag_FillNum"), btnName, areaName, btnNums, _ans,
                    container, _isTransform, {});
    // Runs whatever Configure returns; only an exception, such as one for a missing clip, skips
    // it.
    Restart();
}

void Drag_FillNum::Restart() {
    core_.Restart();
}

bool Drag_FillNum::Check(const std::optional<Key>& anotherAns) {
    return core_.Check(anotherAns);
}

}  // namespace Korvane::Games
