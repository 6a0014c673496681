/*
 * Passes setup, reset and both verdicts to one PlacePieces, so Check and Check2 judge the same
 * pieces as they currently stand.
 */
#include "Korvane/Games/Drag_Fill2.h"

namespace Korvane::Games {

void Drag_Fill2::Init(const std::string& btnName, const std::string& areaName, Key _ans,
                      const rt::ClipPtr& container, int _btnCount) {
    // The restart runs only after Configure returns true.
    if (core_.Configure(Report(container.get(), "Drag_Fill2"), btnName, areaName, std::move(_ans),
                        container, _btnCount)) {
        Restart();
    }
}

void Drag_Fill2::Restart() {
    core_.Restart();
}

bool Drag_Fill2::Check(const std::optional<Key>& anotherAns) {
    return core_.Check(anotherAns);
}

bool Drag_Fill2::Check2(const std::optional<Key>& anotherAns) {
    return core_.Check2(anotherAns);
}

}  // namespace Korvane::Games
