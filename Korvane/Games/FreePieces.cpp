/*
 * Lets placed pieces be dragged, remembers the last one released and turns it on a button click.
 * Configure saves home positions and attaches the gesture, whose release callback sets the current
 * piece that Rotate uses. Restart is left to the caller.
 */
#include "Korvane/Games/FreePieces.h"

#include "Korvane/Games/Items.h"
#include "Korvane/Games/NamedFields.h"
#include "runtime/runtime.h"

namespace Korvane::Games {

bool FreePieces::Configure(const Report& report, int btnCount, const std::string& btnName,
                           const rt::ClipPtr& container, std::vector<double> scales,
                           double rotateTri, DropHook onDrop) {
    report_ = report;
    if (!container || !container->runtime()) {
        return report_.Fail("no container");
    }
    if (btnCount < 0) {
        return report_.Fail("negative piece count " + std::to_string(btnCount));
    }
    const Items items;
    // Looked up into a local list, so a missing piece throws while the old pieces and settings are
    // still in place.
    std::vector<rt::ClipPtr> btns = items.Family(container, btnName, btnCount);
    scales_ = std::move(scales);
    rotateTri_ = rotateTri;
    onDrop_ = std::move(onDrop);
    btns_ = std::move(btns);
    for (const rt::ClipPtr& b : btns_) {
        NamedFields::SavePos(*b);
        gesture_.Attach(b, [this](rt::Clip& piece) {
            // Set before the hook runs, so the hook can already read this piece through CrtBtn.
            crtBtn_ = piece.shared_from_this();
            if (onDrop_) {
                onDrop_(piece);
            }
        });
    }
    if (const rt::ClipPtr rotate = Items::Optional(container, "btnRotate")) {
        listeners_.Add(rotate, rt::events::kClick, [this](rt::Event&) { Rotate(); });
    }
    configured_ = true;
    return true;
}

void FreePieces::Rotate() {
    if (crtBtn_) {
        crtBtn_->setRotation(crtBtn_->rotation() + rotateTri_);
    }
}

void FreePieces::Restart(bool resetRotation) {
    if (!configured_) {
        return;
    }
    report_.Trace("restart Drag_Free_Copy");
    // Rotate has no effect from here until another piece is released.
    crtBtn_.reset();
    for (const rt::ClipPtr& b : btns_) {
        // Only the first scale is used; an empty list leaves the scales as they are.
        if (!scales_.empty()) {
            b->setScaleX(scales_.front());
            b->setScaleY(scales_.front());
        }
        if (resetRotation) {
            b->setRotation(0);
        }
        NamedFields::RestorePos(*b);
    }
}

}  // namespace Korvane::Games
