/*
 * Runs one screen from two mechanics, dot cards in game and number tiles in game_, which are set
 * up and restarted together but judged by a single verdict.
 */
#include "lessons/lesson06/game1.h"

#include <optional>
#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"

namespace lessons::lesson06 {

using Korvane::Common;
using Korvane::Games::Key;

game1::game1()
    : Screen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true}) {}

void game1::InitGame() {
    // Cards: 9 dots, 3 dots, and two of 6 dots; places "3", "9", "6", "6".
    game.Init("b", "a", {1, 0, 2, 3}, Root());
    // 6 < _ < 8, 9 < _ < 11, 5 < _ < 7, 6 < _ < 8 / 6 < _ < 8, 5 < _ < 7, 9 < _ < 11, 6 < _ < 8.
    game_.Init("btn", "area", {6, 6, 7, 7, 7, 7, 10, 10}, {7, 10, 6, 7, 7, 6, 10, 7}, Root(),
               false);
}

void game1::Restart() {
    game.Restart();
    game_.Restart();
}

bool game1::Verdict() {
    // Cards 2 and 3 both show 6 dots, so places 2 and 3 may hold them swapped; the unswapped order
    // is the key given to Init.
    const std::vector<Key> alternatives = {{1, 0, 3, 2}};
    return Both(
        [&] {
            return AlternativeKeys(
                [this](const std::optional<Key>& key) { return game.Check(key); }, alternatives);
        },
        [this] { return game_.Check(); });
}

}  // namespace lessons::lesson06
