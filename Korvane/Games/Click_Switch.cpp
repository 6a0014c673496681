/*
 * Collects the clips named after btnName and passes them to SwitchItems with default options, so
 * no gate or rule is chosen here.
 */
#include "Korvane/Games/Click_Switch.h"

#include <algorithm>

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Click_Switch::Init(int _btnDefaultFrame, int _btnJumpFrame, Key _ans, int btnCount,
                        const rt::ClipPtr& container, const std::string& btnName) {
    const Report report(container.get(), "Click_Switch");
    items_.SetReport(report);
    // Clamped first: a negative int cast to std::size_t would wrap.
    auto btns = Items().Family(container, btnName, static_cast<std::size_t>(std::max(0, btnCount)));
    items_.Configure(report, std::move(btns), _btnDefaultFrame, _btnJumpFrame, std::move(_ans), {});
}

}  // namespace Korvane::Games
