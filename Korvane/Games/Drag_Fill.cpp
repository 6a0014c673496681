/*
 * Forwards setup, reset and verdict to PlacePieces, which holds the pieces and the key.
 */
#include "Korvane/Games/Drag_Fill.h"

namespace Korvane::Games {

void Drag_Fill::Init(const std::string& btnName, const std::string& areaName, Key _ans,
                     const rt::ClipPtr& container, int _btnCount) {
    // A false result skips the restart, so a refused setup moves nothing from here.
    if (core_.Configure(Report(container.get(), "Drag_Fill"), btnName, areaName, std::move(_ans),
                        container, _btnCount)) {
        Restart();
    }
}

void Drag_Fill::Restart() {
    core_.Restart();
}

bool Drag_Fill::Check(const std::optional<Key>& anotherAns) {
    return core_.Check(anotherAns);
}

}  // namespace Korvane::Games
