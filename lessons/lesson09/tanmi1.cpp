#include "lessons/lesson09/tanmi1.h"

#include <cstddef>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "lessons/lessonkit/AreaNumbers.h"

namespace lessons::lesson09 {

using Korvane::Common;

tanmi1::tanmi1()
    : Screen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2, .check = true}) {}

void tanmi1::InitGame() {
    // The key only sets the number of areas; the verdict is the screen's own.
    game.Init("btn", "area", {1, 2, 3, 4, 5, 6, 7, 8, 9, 5}, Korvane::Games::Key(10, 1), Root(),
              false);
}

void tanmi1::Restart() {
    game.Restart();
}

bool tanmi1::Verdict() {
    game.Check();  // for its effect only: every area text written
    const auto n = AreaNumbers(game.Areas());
    if (n.size() != 10) {
        return false;
    }
    for (std::size_t i = 0; i < n.size(); i += 2) {
        // An empty area fails its pair: no tile shows 10.
        if (!n[i] || !n[i + 1] || *n[i] + *n[i + 1] != 10) {
            return false;
        }
    }
    return true;
}

}  // namespace lessons::lesson09
