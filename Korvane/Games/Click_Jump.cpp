/*
 * Looks up the numbered clips and hands them to SwitchItems, which holds the state that Restart
 * and Check work on.
 */
#include "Korvane/Games/Click_Jump.h"

#include <algorithm>

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Click_Jump::Init(int _btnDefaultFrame, int _btnJumpFrame, Key _ans, int btnCount,
                      const rt::ClipPtr& container) {
    const Report report(container.get(), "Click_Jump");
    items_.SetReport(report);
    // The floor comes before the cast because -1 as std::size_t would become a huge count.
    auto btns = Items().Family(container, "btn", static_cast<std::size_t>(std::max(0, btnCount)));
    items_.Configure(report, std::move(btns), _btnDefaultFrame, _btnJumpFrame, std::move(_ans),
                     {.rule = rule_, .gate = nullptr, .traceAbc = rule_ == ClickRule::Toggle});
}

}  // namespace Korvane::Games
