#include "lessons/lesson09/game6.h"

#include <cstddef>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "lessons/lessonkit/AreaNumbers.h"

namespace lessons::lesson09 {

using Korvane::Common;

game6::game6() : Screen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true}) {}

void game6::InitGame() {
    // The key only sets the number of areas; the verdict is the screen's own.
    game.Init("btn", "area", {4, 4, 5, 6, 6, 7, 8, 9, 11, 11, 12, 15}, Korvane::Games::Key(12, 1),
              Root(), false);
}

void game6::Restart() {
    game.Restart();
}

bool game6::Verdict() {
    game.Check();  // for its effect only: every area text written
    const auto n = AreaNumbers(game.Areas());
    if (n.size() != 12) {
        return false;
    }
    for (const auto& value : n) {
        if (!value) {
            return false;  // an empty area
        }
    }
    // Rows 0 to 3 (areas 3r, 3r + 1, 3r + 2): the first two add up to the third.
    for (std::size_t r = 0; r < n.size(); r += 3) {
        if (*n[r] + *n[r + 1] != *n[r + 2]) {
            return false;
        }
    }
    return true;
}

}  // namespace lessons::lesson09
