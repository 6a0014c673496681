/*
 * Runs a game in which labelled tiles are dragged onto areas and the resulting texts are compared
 * with a key. Configure gathers the clips, saves each tile's home state and attaches the drag,
 * whose end calls Drop. Check does not rely on what Drop did: it works out anew which tile covers
 * each area. Tiles and labels share one index, as do areas, their text clips and key entries.
 */
#include "Korvane/Games/NumberDrag.h"

#include <cmath>
#include <numbers>

#include "Korvane/Common.h"
#include "Korvane/Games/HitTests.h"
#include "Korvane/Games/Items.h"
#include "Korvane/Games/NamedFields.h"
#include "Korvane/MissingClip.h"

namespace Korvane::Games {

void NumberDrag::Configure(const Report& report, const std::string& btnName,
                           const std::string& areaName, const Labels& btnNums, const Key& ans,
                           const rt::ClipPtr& container, bool isTransform, SnapHook onSnap) {
    report_ = report;
    if (!container || !container->runtime()) {
        throw MissingClip("container");
    }
    ans_ = AnswerKey(ans);
    areaName_ = areaName;
    isTransform_ = isTransform;
    onSnap_ = std::move(onSnap);

    // The clip lists are built in locals and moved into the members after the last lookup, so a
    // lookup that throws does not leave a half-replaced set.
    const Items items;
    std::vector<rt::ClipPtr> btns = items.Family(container, btnName, btnNums.size());
    const std::vector<rt::ClipPtr> tileTxts = items.Texts(btns);
    std::vector<rt::ClipPtr> areas = items.Family(container, areaName, ans_.Size());
    std::vector<rt::ClipPtr> areaTxts = items.Texts(areas);
    common_ = Common::getInstance(*container->runtime());
    btns_ = std::move(btns);
    areas_ = std::move(areas);
    areaTxts_ = std::move(areaTxts);

    labels_ = Items::WriteLabels(report_, btnNums, tileTxts);
    for (std::size_t i = 0; i < btns_.size(); ++i) {
        rt::Clip& tile = *btns_[i];
        // Home state is saved before the gesture is attached, since a drop or Restart may need it.
        if (isTransform_) {
            NamedFields::SaveTrans(tile);
        }
        NamedFields::SavePos(tile);
        gesture_.Attach(btns_[i], [this, i](rt::Clip& t) { Drop(t, i); });
    }
    configured_ = true;
}

void NumberDrag::Drop(rt::Clip& tile, std::size_t index) {
    const std::optional<std::size_t> hit = HitTests::FirstHolding(areas_, tile);
    if (hit) {
        const rt::Clip& area = *areas_[*hit];
        HitTests::SnapOnto(tile, area);
        if (onSnap_) {
            onSnap_(*hit, index);
        }
        if (isTransform_) {
            tile.setMatrix(area.matrix());
        }
        return;
    }
    // A miss leaves the tile where it was dropped and only turns it back to its home angle, read
    // from the matrix's first axis: a = 0, b = 1 gives atan2(1, 0), which is 90 degrees. Scaling
    // both values alike does not change the angle.
    if (isTransform_) {
        if (const std::optional<rt::Matrix> home = NamedFields::Trans(tile)) {
            tile.setRotation(std::atan2(home->b, home->a) * 180.0 / std::numbers::pi);
        }
    }
}

void NumberDrag::Disable() {
    gesture_.DetachAll();
    // With this false, Restart does nothing and Check reports a failure, although the clip lists
    // are still filled.
    configured_ = false;
}

void NumberDrag::Restart() {
    if (!configured_) {
        return;
    }
    common_->ResetBtnPos(btns_);
    // A snapped tile has taken over its area's matrix, so resetting the position alone would not
    // bring back its home shape.
    if (isTransform_) {
        for (const rt::ClipPtr& b : btns_) {
            if (const std::optional<rt::Matrix> home = NamedFields::Trans(*b)) {
                b->setMatrix(*home);
            }
        }
    }
}

bool NumberDrag::Check(const std::optional<Key>& anotherAns) {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    const Key& key = ans_.ForCheck(anotherAns);
    // Every area text is written before anything is compared, so a failing check still
    // leaves them all up to date for a screen's own check.
    std::vector<std::string> texts(areas_.size());
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        // The test runs the opposite way to the drop: here the area's registration point must lie
        // in the tile's box.
        const rt::Point p = HitTests::RegPoint(*areas_[i]);
        for (std::size_t j = 0; j < btns_.size(); ++j) {
            if (HitTests::BoxHolds(*btns_[j], p)) {
                // There is no break, so later tiles overwrite earlier ones: if tiles 1 and 4 both
                // cover the area, the label of tile 4 stays. An uncovered area keeps an empty
                // text.
                texts[i] = labels_[j];  // the highest-index covering tile wins
            }
        }
        areaTxts_[i]->setText(texts[i]);
    }
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        const KeyEntry* entry = AnswerKey::Entry(key, i);
        // A key passed in for this check may be shorter than the number of areas; an area without
        // an entry fails.
        if (!entry) {
            report_.Trace(report_.Mechanic() + " check: " + areaName_ + std::to_string(i) + " \"" +
                          texts[i] + "\" has no key entry");
            return false;
        }
        if (!entry->sameText(texts[i])) {
            report_.Trace(report_.Mechanic() + " check: " + areaName_ + std::to_string(i) + " \"" +
                          texts[i] + "\" != " + entry->describe());
            return false;
        }
    }
    return true;
}

}  // namespace Korvane::Games
