/*
 * Sets up a gated SwitchItems and judges it by how many items are marked. Init stores the expected
 * number, and Check compares it, or a number given by the caller, with the current count.
 */
#include "Korvane/Games/Click_Switch_CountV2.h"

#include <algorithm>

#include "Korvane/Games/GateClip.h"
#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Click_Switch_CountV2::Init(const std::string& _btnName, int _btnDefaultFrame,
                                int _btnJumpFrame, int _startIndex, int _btnCount, int _ansCount,
                                const rt::ClipPtr& container, const rt::ClipPtr& color) {
    const Report report(container.get(), "Click_Switch_CountV2");
    items_.SetReport(report);
    auto btns = Items().Family(container, _btnName,
                               static_cast<std::size_t>(std::max(0, _btnCount)), _startIndex);
    const rt::ClipPtr& gate = RequireGate(color);
    ansCount_ = _ansCount;
    // The key is empty because Check never calls CheckFrames.
    items_.Configure(report, std::move(btns), _btnDefaultFrame, _btnJumpFrame, Key{},
                     {.rule = ClickRule::Toggle, .gate = gate, .traceAbc = false});
}

bool Click_Switch_CountV2::Check(int count) const {
    if (!items_.Configured()) {
        return items_.Reporter().Fail("not configured");
    }
    // With _ansCount 3, Check() wants three marks, while Check(0) wants none.
    return items_.CountMarked() == (count >= 0 ? count : ansCount_);
}

}  // namespace Korvane::Games
