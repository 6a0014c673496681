#include "lessons/lesson07/game1.h"

#include <cstddef>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "lessons/lessonkit/AreaNumbers.h"

namespace lessons::lesson07 {

using Korvane::Common;

game1::game1()
    : Screen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true}) {}

void game1::InitGame() {
    // 2 to 14 once each and 15 three times, so every triple may have the whole 15. The key
    // only sets the number of areas; the verdict is the screen's own.
    game.Init("btn", "area", "cir", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15},
              Korvane::Games::Key(9, 1), {1, 4, 7}, Root(), false);
}

void game1::Restart() {
    game.Restart();
}

bool game1::Verdict() {
    game.Check();  // for its effect only: every area text written
    const auto n = AreaNumbers(game.Areas());
    if (n.size() != 9) {
        return false;
    }
    for (const auto& value : n) {
        if (!value) {
            return false;  // an empty area
        }
    }
    // Areas 3t, 3t + 1, 3t + 2: a whole and its two parts.
    for (std::size_t t = 0; t < 9; t += 3) {
        if (*n[t + 1] + *n[t + 2] != *n[t]) {
            // Kept exactly as the system writes it: trace readers match it.
            Trace("1a");
            return false;
        }
    }
    return true;
}

}  // namespace lessons::lesson07
