/*
 * Plays a placing game on the `PlacePieces` core in which a snapped piece vanishes and its area
 * shows a matching frame instead. The snap hook and Restart are counterparts: what the hook hides
 * or changes, Restart puts back.
 */
#include "Korvane/Games/Drag_Jump.h"

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Drag_Jump::Init(const std::string& btnName, const std::string& areaName, Key _ans,
                     const rt::ClipPtr& container, int _btnCount) {
    // Set before Configure because the hook reads it to find a piece's index.
    btnName_ = btnName;
    auto onSnap = [this](rt::Clip& piece, std::size_t btn, std::size_t area) {
        // The frame names the piece by the index in its instance name.
        const int k = Items::IndexOf(piece, btnName_).value_or(static_cast<int>(btn));
        // Frame 1 is the empty place, so piece 0 shows frame 2 and piece 3 shows frame 5.
        core_.Areas()[area]->gotoAndStop(k + 2);
        piece.setVisible(false);
    };
    if (core_.Configure(Report(container.get(), "Drag_Jump"), btnName, areaName, std::move(_ans),
                        container, _btnCount, onSnap)) {
        Restart();
    }
}

void Drag_Jump::Restart() {
    if (!core_.Configured()) {
        return;
    }
    core_.Restart();
    for (const rt::ClipPtr& b : core_.Btns()) {
        b->setVisible(true);
    }
    for (const rt::ClipPtr& a : core_.Areas()) {
        a->gotoAndStop(1);
    }
}

bool Drag_Jump::Check(const std::optional<Key>& anotherAns) {
    return core_.Check(anotherAns);
}

}  // namespace Korvane::Games
