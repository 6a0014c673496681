/*
 * Forwards setup and restart to a `FreeCopy` core, which does the palette work; this class keeps
 * no state beside it.
 */
#include "Korvane/Games/Drag_Free_Copy.h"

namespace Korvane::Games {

void Drag_Free_Copy::InitGame(int btnCount, const std::string& btnName,
                              const std::vector<int>& _limits, const rt::ClipPtr& container,
                              const std::optional<std::vector<double>>& _scales, double rotateTri,
                              const std::optional<Labels>& btnTxts, bool _isSetTop) {
    // The `false` is the only setting, apart from the report name, that differs from
    // Drag_Free_CopyInHost.
    core_.Configure("Drag_Free_Copy", false, btnCount, btnName, _limits, container, _scales,
                    rotateTri, btnTxts, _isSetTop);
}

void Drag_Free_Copy::Restart() {
    core_.Restart();
}

}  // namespace Korvane::Games
