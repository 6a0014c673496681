/*
 * Switches items between two frames on clicks and judges them by the frame they show. No separate
 * state is kept per item: the clip's current frame is the answer that OnClick, CheckFrames and
 * CountMarked read. Configure must come first, as it stores the frames and the rule that the click
 * handlers use.
 */
#include "Korvane/Games/SwitchItems.h"

#include <string>

namespace Korvane::Games {

void SwitchItems::Configure(const Report& report, std::vector<rt::ClipPtr> items, int defaultFrame,
                            int jumpFrame, Key ans, Options options) {
    report_ = report;
    items_ = std::move(items);
    defaultFrame_ = defaultFrame;
    jumpFrame_ = jumpFrame;
    ans_ = AnswerKey(std::move(ans));
    rule_ = options.rule;
    traceAbc_ = options.traceAbc;
    // Remembered apart from the gate itself, so that without a gate clip a click never asks
    // whether the gate is open.
    gated_ = options.gate != nullptr;
    if (gated_) {
        gate_.Attach(options.gate);
    }
    for (const rt::ClipPtr& item : items_) {
        rt::Clip* raw = item.get();
        listeners_.Add(item, rt::events::kClick, [this, raw](rt::Event&) { OnClick(*raw); });
    }
    // Set before Restart, which would otherwise return without moving the items to the default
    // frame.
    configured_ = true;
    Restart();
}

void SwitchItems::Restart() {
    if (!configured_) {
        return;
    }
    for (const rt::ClipPtr& item : items_) {
        item->gotoAndStop(defaultFrame_);
    }
}

void SwitchItems::OnClick(rt::Clip& item) {
    if (gated_ && !gate_.IsOpen()) {
        return;
    }
    if (traceAbc_) {
        // Kept exactly as the system writes it, meaningless as it looks: trace readers match it.
        report_.Trace("abc");
    }
    // With default frame 1 and mark frame 2, a toggled item on frame 3 goes to 1, not 2; under
    // OneWay it goes to 2.
    if (rule_ == ClickRule::OneWay || item.currentFrame() == defaultFrame_) {
        item.gotoAndStop(jumpFrame_);
    } else {
        item.gotoAndStop(defaultFrame_);
    }
}

bool SwitchItems::CheckFrames(const std::optional<Key>& anotherAns) const {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    const Key& key = ans_.ForCheck(anotherAns);
    // Refusing a longer key here keeps items_[i] in range below. A shorter one is fine: with 5
    // items and key {2, 1}, only the first two are judged.
    if (key.size() > items_.size()) {
        return report_.Fail("key of " + std::to_string(key.size()) + " entries for " +
                            std::to_string(items_.size()) + " items");
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        const std::optional<int> frame = key[i].number();
        if (!frame) {
            return report_.Fail("entry " + std::to_string(i) + " is no frame number");
        }
        if (items_[i]->currentFrame() != *frame) {
            return false;
        }
    }
    return true;
}

int SwitchItems::CountMarked() const {
    int marked = 0;
    for (const rt::ClipPtr& item : items_) {
        if (item->currentFrame() == jumpFrame_) {
            ++marked;
        }
    }
    return marked;
}

}  // namespace Korvane::Games
