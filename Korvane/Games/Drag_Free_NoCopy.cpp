/*
 * Sets up freely dragged pieces on a `FreePieces` core and remembers whether a restart also resets
 * their rotation.
 */
#include "Korvane/Games/Drag_Free_NoCopy.h"

namespace Korvane::Games {

void Drag_Free_NoCopy::InitGame(int btnCount, const std::string& btnName,
                                const rt::ClipPtr& container, std::vector<double> _scales,
                                double rotateTri, bool _isResetRotation) {
    // Stored before the core is configured, because the Restart below and every later one read it.
    isResetRotation_ = _isResetRotation;
    if (core_.Configure(Report(container.get(), "Drag_Free_NoCopy"), btnCount, btnName, container,
                        std::move(_scales), rotateTri)) {
        Restart();
    }
}

void Drag_Free_NoCopy::Restart() {
    core_.Restart(isResetRotation_);
}

}  // namespace Korvane::Games
