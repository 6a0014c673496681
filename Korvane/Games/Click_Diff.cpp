/*
 * Plays a find-the-pairs round in which the clips' own frames are the record of what has been
 * found. InitGame must come first: it collects the items, attaches the click handlers and resets
 * the frames. Clicks then move items and their partners to frame 2, and Check reads the frames
 * back.
 */
#include "Korvane/Games/Click_Diff.h"

#include <algorithm>

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Click_Diff::InitGame(const std::string& btnName, int btnCount, const rt::ClipPtr& _container) {
    report_ = Report(_container.get(), "Click_Diff");
    btns_ = Items().Family(_container, btnName, static_cast<std::size_t>(std::max(0, btnCount)));
    btnName_ = btnName;
    half_ = std::max(0, btnCount) / 2;
    for (std::size_t i = 0; i < btns_.size(); ++i) {
        // The handler captures this and a raw clip that btns_ owns, which is why the object must
        // not be copied.
        rt::Clip* raw = btns_[i].get();
        listeners_.Add(btns_[i], rt::events::kClick,
                       [this, raw, i](rt::Event&) { OnClick(*raw, i); });
    }
    configured_ = true;
    // configured_ has to be set first, because Restart returns at once without it.
    Restart();
}

void Click_Diff::Restart() {
    if (!configured_) {
        return;
    }
    report_.Trace("restart");
    for (const rt::ClipPtr& b : btns_) {
        b->gotoAndStop(1);
    }
}

void Click_Diff::OnClick(rt::Clip& item, std::size_t position) {
    if (item.currentFrame() > 1) {
        return;
    }
    item.gotoAndStop(2);
    // The pair is found from the index in the instance name.
    const int index = Items::IndexOf(item, btnName_).value_or(static_cast<int>(position));
    // With ten items half_ is 5, so 7 pairs with 2 and 2 with 7. The range check below skips a
    // partner that has no item.
    const int partner = index >= half_ ? index - half_ : index + half_;
    if (partner >= 0 && static_cast<std::size_t>(partner) < btns_.size()) {
        btns_[static_cast<std::size_t>(partner)]->gotoAndStop(2);
    }
}

bool Click_Diff::Check() const {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    // An empty set of items counts as solved, since none_of is true for an empty range.
    return std::none_of(btns_.begin(), btns_.end(),
                        [](const rt::ClipPtr& b) { return b->currentFrame() == 1; });
}

}  // namespace Korvane::Games
