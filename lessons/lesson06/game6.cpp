/*
 * Joins a card game and a number game on one screen, with a verdict that needs both and accepts
 * either order of alike cards.
 */
#include "lessons/lesson06/game6.h"

#include <optional>
#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"

namespace lessons::lesson06 {

using Korvane::Common;
using Korvane::Games::Key;

game6::game6()
    : Screen({.label = Common::lbGame6,
              .prev = Common::lbGame5,
              .next = Common::lbGame7,
              .check = true}) {}

void game6::InitGame() {
    // Cards: two of 3 dots, two of 10 dots, then 4 and 9 dots that fit nowhere; places "3", "3",
    // "10", "10".
    game.Init("b", "a", {0, 1, 2, 3}, Root(), 6);
    // 6 < _ < 8, 3 < _ < 5, 8 < _ < 10, 4 < _ < 6, 7 < _ < 9, 5 < _ < 7.
    gamea.Init("btn", "area", {4, 5, 6, 7, 8, 9}, {7, 4, 9, 5, 8, 6}, Root(), false);
}

void game6::Restart() {
    gamea.Restart();
    game.Restart();
}

bool game6::Verdict() {
    // Cards 0 and 1 are alike, as are 2 and 3, so 2 x 2 = 4 orders are right: Init's key and these
    // three, swapping the first pair, the second, or both.
    const std::vector<Key> alternatives = {{1, 0, 2, 3}, {0, 1, 3, 2}, {1, 0, 3, 2}};
    return Both(
        [&] {
            return AlternativeKeys(
                [this](const std::optional<Key>& key) { return game.Check(key); }, alternatives);
        },
        [this] { return gamea.Check(); });
}

}  // namespace lessons::lesson06
