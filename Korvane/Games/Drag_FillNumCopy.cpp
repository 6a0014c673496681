/*
 * Runs a number game in which palette items give out labelled copies to drop on areas. Init finds
 * the clips, writes the labels and configures a CopyPalette, whose handlers style each new copy,
 * restart its drag on a press and call Drop on release. Drop snaps a copy to an area, but the
 * verdict does not depend on that: Check works out afresh from positions which copy covers each
 * area.
 */
#include "Korvane/Games/Drag_FillNumCopy.h"

#include "Korvane/Common.h"
#include "Korvane/Games/HitTests.h"
#include "Korvane/Games/Items.h"
#include "Korvane/Games/NamedFields.h"
#include "Korvane/MissingClip.h"
#include "runtime/runtime.h"

namespace Korvane::Games {

void Drag_FillNumCopy::Init(const std::string& btnName, const std::string& _areaName,
                            const Labels& btnNums, const std::vector<int>& _limits, const Key& _ans,
                            const rt::ClipPtr& container) {
    report_ = Report(container.get(), "Drag_FillNumCopy");
    if (!container || !container->runtime()) {
        throw MissingClip("container");
    }
    ans_ = AnswerKey(_ans);
    areaName_ = _areaName;

    const Items items;
    // The labels set the number of items and the key sets the number of areas: four labels and a
    // key of three entries need items 0 to 3 and areas 0 to 2.
    std::vector<rt::ClipPtr> btns = items.Family(container, btnName, btnNums.size());
    const std::vector<rt::ClipPtr> btnTxts = items.Texts(btns);
    std::vector<rt::ClipPtr> areas = items.Family(container, _areaName, ans_.Size());
    std::vector<rt::ClipPtr> areaTxts = items.Texts(areas);
    rt::ClipPtr host = items.Find(container, "host");
    areaTxts_ = std::move(areaTxts);
    common_ = Common::getInstance(*container->runtime());
    areas_ = std::move(areas);

    Items::WriteLabels(report_, btnNums, btnTxts);
    for (const rt::ClipPtr& btn : btns) {
        NamedFields::SavePos(*btn);
    }

    CopyPalette::Setup setup;
    setup.items = std::move(btns);
    setup.prefix = btnName;
    setup.limits = _limits;
    setup.host = std::move(host);
    setup.common = common_;
    palette_.Configure(
        std::move(setup), report_,
        [](rt::Clip& copy, const rt::Clip& item) {
            copy.setScaleX(item.scaleX());
            copy.setScaleY(item.scaleY());
            const rt::ClipPtr from = item.childByName("txt");
            const rt::ClipPtr to = copy.childByName("txt");
            if (from && to) {
                to->setText(from->text());
            }
        },
        [this](rt::Clip& copy) {
            // Unlike the drag that begins when the copy is made, this one passes false, which
            // keeps the pointer's offset on the piece.
            copy.startDrag(false);
            common_->SetTop(copy.shared_from_this());
        },
        [this](rt::Clip& copy) { Drop(copy); });
    // Set before Restart, which returns at once while this is false.
    configured_ = true;
    Restart();
}

void Drag_FillNumCopy::Drop(rt::Clip& copy) {
    // Asked while the copy is still dragged, so the runtime leaves the copy itself out.
    const rt::DisplayHit target = report_.Runtime()->dropTarget();
    copy.stopDrag();
    palette_.SetCurrent(copy);
    const rt::Clip* parent = target.parentClip();
    // Matches the area name anywhere in the parent's name, so with "area" both "area0" and
    // "area12" count. With no match the copy stays where it was released.
    if (parent && parent->name().find(areaName_) != std::string::npos) {
        copy.setPosition({parent->x(), parent->y()});
        report_.Trace("Drag_FillNumCopy drop on " + parent->name());
    }
}

std::string Drag_FillNumCopy::LabelOf(const rt::Clip& copy) const {
    const rt::ClipPtr txt = copy.childByName("txt");
    return txt ? txt->text() : std::string();
}

void Drag_FillNumCopy::Restart() {
    if (!configured_) {
        return;
    }
    // Clears the copies and shows the items again; their home position and angle are left to the
    // loop below.
    palette_.Restart();
    for (const rt::ClipPtr& item : palette_.Items()) {
        NamedFields::RestorePos(*item);
        item->setRotation(0);
    }
}

bool Drag_FillNumCopy::Check(const std::optional<Key>& anotherAns) {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    const Key& key = ans_.ForCheck(anotherAns);
    // An area that no copy covers keeps an empty text, so its label is blanked below.
    std::vector<std::string> texts(areas_.size());
    std::vector<bool> covered(areas_.size(), false);
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        const rt::Point p = HitTests::RegPoint(*areas_[i]);
        // Creation order, whatever the child order: the latest-made covering copy wins.
        for (const rt::ClipPtr& copy : palette_.Copies()) {
            // Copies() can still list a copy that has left the host, and such a copy must not
            // count. There is no break, so a later copy overwrites an earlier one.
            if (palette_.InHost(*copy) && HitTests::BoxHolds(*copy, p)) {
                texts[i] = LabelOf(*copy);
                covered[i] = true;
            }
        }
        areaTxts_[i]->setText(texts[i]);
    }
    // A separate loop, so every area shows its text even when the comparison stops at the first
    // mismatch.
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        const KeyEntry* entry = AnswerKey::Entry(key, i);
        // An entry of -1 demands an uncovered area. It tests covered and not the text, because a
        // copy with an empty label would look the same as no copy. An area without a key entry
        // fails.
        const bool pass = entry && (entry->is(-1) ? !covered[i] : entry->sameText(texts[i]));
        if (!pass) {
            report_.Trace("Drag_FillNumCopy check: " + areaName_ + std::to_string(i) + " \"" +
                          texts[i] + "\" != " + (entry ? entry->describe() : "no key entry"));
            return false;
        }
    }
    return true;
}

}  // namespace Korvane::Games
