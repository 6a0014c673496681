/*
 * Binds the numbered clips and the gate clip to a SwitchItems, which then serves Restart, Check
 * and GateOpen.
 */
#include "Korvane/Games/Click_JumpV2.h"

#include <algorithm>

#include "Korvane/Games/GateClip.h"
#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Click_JumpV2::Init(int _btnDefaultFrame, int _btnJumpFrame, Key _ans, int btnCount,
                        const rt::ClipPtr& container, const rt::ClipPtr& color) {
    const Report report(container.get(), "Click_JumpV2");
    items_.SetReport(report);
    // A negative count is raised to 0 before the cast to an unsigned type, so -1 asks for no
    // items, not a huge number.
    auto btns = Items().Family(container, "btn", static_cast<std::size_t>(std::max(0, btnCount)));
    items_.Configure(report, std::move(btns), _btnDefaultFrame, _btnJumpFrame, std::move(_ans),
                     {.rule = ClickRule::Toggle, .gate = RequireGate(color), .traceAbc = true});
}

}  // namespace Korvane::Games
