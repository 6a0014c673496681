/*
 * Wraps a `CountPieces` core for counting pieces per area, with a key that can be changed at check
 * time.
 */
#include "Korvane/Games/Drag_Free_NoCopy_CountAreaV2.h"

namespace Korvane::Games {

void Drag_Free_NoCopy_CountAreaV2::InitGame(const std::string& btnName,
                                            const std::string& _areaName, int btnCount,
                                            int areaCount, Key _ans, const rt::ClipPtr& container,
                                            bool isSetTop) {
    if (core_.Configure(Report(container.get(), "Drag_Free_NoCopy_CountAreaV2"), btnName, _areaName,
                        btnCount, areaCount, std::move(_ans), container, isSetTop)) {
        Restart();
    }
}

void Drag_Free_NoCopy_CountAreaV2::Restart() {
    core_.Restart();
}

bool Drag_Free_NoCopy_CountAreaV2::Check(const std::optional<Key>& key) {
    // Replace runs first and its result is what gets checked, so a key given here has a lasting
    // effect: later calls without one are judged by it, even after Restart.
    return core_.Check(core_.Ans().Replace(key));
}

}  // namespace Korvane::Games
