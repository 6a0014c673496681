/*
 * Lets pieces be dragged freely and counts how many lie in each area. Configure finds the clips,
 * saves each piece's home and attaches the drag; Restart and Check do their work only after it has
 * succeeded.
 */
#include "Korvane/Games/CountPieces.h"

#include "Korvane/Games/Items.h"
#include "Korvane/Games/NamedFields.h"
#include "Korvane/Games/PieceChecks.h"

namespace Korvane::Games {

bool CountPieces::Configure(const Report& report, const std::string& btnName,
                            const std::string& areaName, int btnCount, int areaCount, Key ans,
                            const rt::ClipPtr& container, bool isSetTop) {
    report_ = report;
    if (!container || !container->runtime()) {
        return report_.Fail("no container");
    }
    // Rejected before Family is called, so a negative count never reaches the lookup.
    if (btnCount < 0 || areaCount < 0) {
        return report_.Fail("negative count " + std::to_string(btnCount) + ", " +
                            std::to_string(areaCount));
    }
    const Items items;
    std::vector<rt::ClipPtr> btns = items.Family(container, btnName, btnCount);
    std::vector<rt::ClipPtr> areas = items.Family(container, areaName, areaCount);
    // Both lookups are finished by now, so a missing clip throws before ans_, btns_ or areas_ is
    // replaced.
    ans_ = AnswerKey(std::move(ans));
    btns_ = std::move(btns);
    areas_ = std::move(areas);
    DragGesture::Handler onPress;
    if (isSetTop) {
        onPress = [](rt::Clip& piece) {
            if (rt::Clip* parent = piece.parent()) {
                // The last child index is drawn on top: among five siblings the pressed piece
                // moves to index 4.
                parent->setChildIndex(piece, parent->numChildren() - 1);
            }
        };
    }
    for (const rt::ClipPtr& b : btns_) {
        // Restart puts the piece back at the position saved here, so it must be saved before any
        // drag.
        NamedFields::SavePos(*b);
        gesture_.Attach(b, {}, onPress);  // no drop rule: the piece stays where released
    }
    configured_ = true;
    return true;
}

void CountPieces::Restart() {
    if (!configured_) {
        return;
    }
    report_.Trace("restart Drag_Free_Copy");
    for (const rt::ClipPtr& b : btns_) {
        NamedFields::RestorePos(*b);
    }
}

bool CountPieces::Check(const Key& key) {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    return PieceChecks::Counts(report_, btns_, areas_, key);
}

}  // namespace Korvane::Games
