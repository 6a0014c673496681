/*
 * Sets up a palette whose items are stamped as copies that can be dragged and rotated. Configure
 * does its lookups, stores each item's home position and scales in named fields on the item, and
 * passes three callbacks to the palette. Those callbacks and Restart later read the fields back.
 * Rotate turns whichever copy the palette reports as current.
 */
#include "Korvane/Games/FreeCopy.h"

#include <algorithm>

#include "Korvane/Common.h"
#include "Korvane/Games/Items.h"
#include "Korvane/Games/NamedFields.h"
#include "Korvane/MissingClip.h"
#include "runtime/runtime.h"

namespace Korvane::Games {

void FreeCopy::Configure(const std::string& mechanic, bool inPanel, int btnCount,
                         const std::string& btnName, const std::vector<int>& limits,
                         const rt::ClipPtr& container,
                         const std::optional<std::vector<double>>& scales, double rotateTri,
                         const std::optional<Labels>& btnTxts, bool isSetTop) {
    report_ = Report(container.get(), mechanic);
    if (!container || !container->runtime()) {
        throw MissingClip("container");
    }
    // A negative count is reported and treated as an empty palette; set-up still completes.
    if (btnCount < 0) {
        report_.Fail("negative item count " + std::to_string(btnCount));
        btnCount = 0;
    }
    // [labelled items, the others]; a short list leaves scale 1.
    double labelledScale = 1;
    double plainScale = 1;
    if (scales) {
        if (scales->size() < 2) {
            report_.Fail("scales need two entries");
        }
        // A list of only {0.8} is reported, then used as far as it goes: labelled items get 0.8
        // and the others keep 1.
        labelledScale = scales->size() > 0 ? (*scales)[0] : 1;
        plainScale = scales->size() > 1 ? (*scales)[1] : 1;
    }
    rotateTri_ = rotateTri;
    isSetTop_ = isSetTop;

    const Items items;
    const rt::ClipPtr itemsIn = inPanel ? items.Find(container, "panelHost") : container;
    std::vector<rt::ClipPtr> btns =
        items.Family(itemsIn, btnName, static_cast<std::size_t>(btnCount));
    // Only items that receive a label must have a txt child. With 3 labels and 5 items, the first
    // 3 are looked up and the last 2 count as plain; surplus labels are ignored.
    const std::size_t labelCount = btnTxts ? std::min(btnTxts->size(), btns.size()) : 0;
    const std::vector<rt::ClipPtr> txts =
        items.Texts({btns.begin(), btns.begin() + static_cast<std::ptrdiff_t>(labelCount)});
    // The last lookup that can throw for a missing clip, so it stands before labels and fields are
    // written.
    rt::ClipPtr host = items.Find(container, "host");
    common_ = Common::getInstance(*container->runtime());

    if (btnTxts) {
        Items::WriteLabels(report_, *btnTxts, txts);
    }
    for (std::size_t i = 0; i < btns.size(); ++i) {
        rt::Clip& item = *btns[i];
        NamedFields::SavePos(item);
        // The copy's scale is kept apart from the item's own scale, which Restart puts back.
        // Labelled items have the plain value overwritten below.
        NamedFields::SetNumber(item, NamedFields::kScaleValue, plainScale);
        NamedFields::SetNumber(item, NamedFields::kOriScaleX, item.scaleX());
        NamedFields::SetNumber(item, NamedFields::kOriScaleY, item.scaleY());
        if (i < labelCount) {
            NamedFields::SetNumber(item, NamedFields::kScaleValue, labelledScale);
        }
    }

    CopyPalette::Setup setup;
    // The vector is given away here; later code reaches the items through the palette.
    setup.items = std::move(btns);
    setup.prefix = btnName;
    setup.limits = limits;
    setup.host = std::move(host);
    setup.common = common_;
    setup.placeAtPointer = inPanel;
    palette_.Configure(
        std::move(setup), report_,
        [](rt::Clip& copy, const rt::Clip& item) {
            const double s = NamedFields::Number(item, NamedFields::kScaleValue).value_or(1);
            copy.setScaleX(s);
            copy.setScaleY(s);
            const rt::ClipPtr from = item.childByName("txt");
            const rt::ClipPtr to = copy.childByName("txt");
            // Text is carried over only when both the item and its copy have a txt child.
            if (from && to) {
                to->setText(from->text());
            }
        },
        [this](rt::Clip& copy) {
            copy.startDrag(false);
            if (isSetTop_) {
                common_->SetTop(copy.shared_from_this());
            }
        },
        [this](rt::Clip& copy) {
            copy.stopDrag();
            palette_.SetCurrent(copy);
        });

    if (const rt::ClipPtr rotate = Items::Optional(container, "btnRotate")) {
        listeners_.Add(rotate, rt::events::kClick, [this](rt::Event&) { Rotate(); });
    }
    configured_ = true;
    Restart();
}

void FreeCopy::Rotate() {
    // Without a current copy the click does nothing. Turns add up: a step of 90 gives 90, then
    // 180.
    if (const rt::ClipPtr& current = palette_.Current()) {
        current->setRotation(current->rotation() + rotateTri_);
    }
}

void FreeCopy::Restart() {
    if (!configured_) {
        return;
    }
    // The free-drag and copy classes share one reset trace line, whichever class resets.
    report_.Trace("restart Drag_Free_Copy");
    palette_.Restart();
    for (const rt::ClipPtr& item : palette_.Items()) {
        // Falls back to scale 1 if the field holds no number.
        item->setScaleX(NamedFields::Number(*item, NamedFields::kOriScaleX).value_or(1));
        item->setScaleY(NamedFields::Number(*item, NamedFields::kOriScaleY).value_or(1));
        NamedFields::RestorePos(*item);
        item->setRotation(0);
    }
}

}  // namespace Korvane::Games
