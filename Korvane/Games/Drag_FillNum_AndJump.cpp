/*
 * Runs a number-dragging exercise on the `NumberDrag` core and sets indicator clips by what lands
 * on the watched areas. Init gives the core a hook, so a snap reaches Snapped with the indices of
 * area and tile. Restart and Check do their work through the core, and only after Init has
 * completed.
 */
#include "Korvane/Games/Drag_FillNum_AndJump.h"

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Drag_FillNum_AndJump::Init(const std::string& btnName, const std::string& areaName,
                                const std::string& jumpName, const Labels& btnNums, const Key& _ans,
                                const std::vector<int>& jumpArea, const rt::ClipPtr& container,
                                bool _isTransform) {
    report_ = Report(container.get(), "Drag_FillNum_AndJump");
    core_.Configure(report_, btnName, areaName, btnNums, _ans, container, _isTransform,
                    [this](std::size_t area, std::size_t tile) { Snapped(area, tile); });
    try {
        // One indicator per entry of jumpArea, so `jumps_[j]` and `jumpArea_[j]` always belong
        // together; Snapped indexes both with the same j.
        jumps_ = Items().Family(container, jumpName, jumpArea.size());
    } catch (...) {
        core_.Disable();  // the tiles must not stay live on a mechanic that is not configured
        throw;
    }
    jumpArea_ = jumpArea;
    configured_ = true;
    Restart();
}

void Drag_FillNum_AndJump::Snapped(std::size_t area, std::size_t tile) {
    // Reached only once configured: the hook runs at a release, after Init returned.
    for (std::size_t j = 0; j < jumpArea_.size(); ++j) {
        // A negative entry matches no area. The first match ends the search, so of two indicators
        // watching one area only the earlier changes.
        if (jumpArea_[j] >= 0 && static_cast<std::size_t>(jumpArea_[j]) == area) {
            const int n = KeyEntry::ParseWhole(core_.LabelTexts()[tile]).value_or(0);
            // Label "3" shows frame 4; a label that gives no whole number counts as 0 and shows
            // frame 1, the restart frame.
            jumps_[j]->gotoAndStop(n + 1);
            return;
        }
    }
}

void Drag_FillNum_AndJump::Restart() {
    if (!configured_) {
        return;
    }
    core_.Restart();
    for (const rt::ClipPtr& jump : jumps_) {
        jump->gotoAndStop(1);
    }
}

bool Drag_FillNum_AndJump::Check(const std::optional<Key>& anotherAns) {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    return core_.Check(anotherAns);
}

}  // namespace Korvane::Games
