/*
 * Lets pieces be dragged and snaps a released piece onto an area that holds it. Configure finds
 * the clips, stores home positions and ties each piece's release to Drop; the checks then read
 * only where the clips stand. Until Configure has succeeded, Restart does nothing and both checks
 * fail with a trace line.
 */
#include "Korvane/Games/PlacePieces.h"

#include "Korvane/Common.h"
#include "Korvane/Games/HitTests.h"
#include "Korvane/Games/Items.h"
#include "Korvane/Games/NamedFields.h"
#include "Korvane/Games/PieceChecks.h"

namespace Korvane::Games {

bool PlacePieces::Configure(const Report& report, const std::string& btnName,
                            const std::string& areaName, Key ans, const rt::ClipPtr& container,
                            int btnCount, SnapHook onSnap) {
    report_ = report;
    if (!container || !container->runtime()) {
        return report_.Fail("no container");
    }
    // Read from the key before it is moved away below. A count of -1 with a key of 4 entries gives
    // 4 pieces and 4 areas; a count of 6 gives 6 pieces and still 4 areas.
    const std::size_t pieces = btnCount < 0 ? ans.size() : static_cast<std::size_t>(btnCount);
    // Every lookup first: a missing clip throws before anything is changed.
    const Items items;
    std::vector<rt::ClipPtr> btns = items.Family(container, btnName, pieces);
    std::vector<rt::ClipPtr> areas = items.Family(container, areaName, ans.size());
    ans_ = AnswerKey(std::move(ans));
    onSnap_ = std::move(onSnap);
    common_ = Common::getInstance(*container->runtime());
    btns_ = std::move(btns);
    areas_ = std::move(areas);
    for (std::size_t i = 0; i < btns_.size(); ++i) {
        // The home position is stored before the piece can be dragged.
        NamedFields::SavePos(*btns_[i]);
        gesture_.Attach(btns_[i], [this, i](rt::Clip& piece) { Drop(piece, i); });
    }
    // Set last, because Restart relies on this flag before it uses common_.
    configured_ = true;
    return true;
}

void PlacePieces::Drop(rt::Clip& piece, std::size_t index) {
    const std::optional<std::size_t> hit = HitTests::FirstHolding(areas_, piece);
    if (!hit) {
        return;  // no area: the piece stays where it was released
    }
    HitTests::SnapOnto(piece, *areas_[*hit]);
    // The hook runs after the snap, so it sees the piece in its final place. Calling an empty
    // std::function would throw, hence the test.
    if (onSnap_) {
        onSnap_(piece, index, *hit);
    }
}

void PlacePieces::Restart() {
    if (!configured_) {
        return;
    }
    common_->ResetBtnPos(btns_);
}

bool PlacePieces::Check(const std::optional<Key>& anotherAns) {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    return PieceChecks::PieceOnArea(report_, btns_, areas_, ans_.ForCheck(anotherAns));
}

bool PlacePieces::Check2(const std::optional<Key>& anotherAns) {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    return PieceChecks::AnyPieceOnArea(report_, btns_, areas_, ans_.ForCheck(anotherAns));
}

}  // namespace Korvane::Games
