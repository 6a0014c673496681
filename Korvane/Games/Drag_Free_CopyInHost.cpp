/*
 * Forwards setup and restart to a `FreeCopy` core under its own report name, for a palette that
 * lives inside a panel.
 */
#include "Korvane/Games/Drag_Free_CopyInHost.h"

namespace Korvane::Games {

void Drag_Free_CopyInHost::InitGame(int btnCount, const std::string& btnName,
                                    const std::vector<int>& _limits, const rt::ClipPtr& container,
                                    const std::optional<std::vector<double>>& _scales,
                                    double rotateTri, const std::optional<Labels>& btnTxts,
                                    bool _isSetTop) {
    // The `true` selects the core's in-panel behaviour, where Drag_Free_Copy passes `false`; the
    // remaining arguments go through unchanged.
    core_.Configure("Drag_Free_CopyInHost", true, btnCount, btnName, _limits, container, _scales,
                    rotateTri, btnTxts, _isSetTop);
}

void Drag_Free_CopyInHost::Restart() {
    core_.Restart();
}

}  // namespace Korvane::Games
