/*
 * Wraps a `CountPieces` core that compares how many pieces each area holds with a key fixed at
 * setup.
 */
#include "Korvane/Games/Drag_Free_NoCopy_CountArea.h"

namespace Korvane::Games {

void Drag_Free_NoCopy_CountArea::InitGame(const std::string& btnName, const std::string& _areaName,
                                          int btnCount, int areaCount, Key _ans,
                                          const rt::ClipPtr& container, bool isSetTop) {
    // The first reset runs only if the core accepted the setup.
    if (core_.Configure(Report(container.get(), "Drag_Free_NoCopy_CountArea"), btnName, _areaName,
                        btnCount, areaCount, std::move(_ans), container, isSetTop)) {
        Restart();
    }
}

void Drag_Free_NoCopy_CountArea::Restart() {
    core_.Restart();
}

bool Drag_Free_NoCopy_CountArea::Check() {
    // Always judges by the stored key; Drag_Free_NoCopy_CountAreaV2 differs in letting the caller
    // replace it.
    return core_.Check(core_.Ans().Stored());
}

}  // namespace Korvane::Games
