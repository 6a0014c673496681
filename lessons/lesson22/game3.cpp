/*
 * Shares fish among bowls and takes the size of a share as a number tile; both mechanics must
 * accept the answer.
 */
#include "lessons/lesson22/game3.h"

#include "Korvane/Common.h"

namespace lessons::lesson22 {

using Korvane::Common;

game3::game3()
    : Screen({.label = Common::lbGame3,
              .prev = Common::lbGame2,
              .next = Common::lbGame4,
              .check = true}) {}

void game3::InitGame() {
    // 8 fish in 4 bowls: 2 in each; the tiles 1 and 3 are distractors.
    game.Init("btn", "area", {1, 2, 3}, {2}, Root(), true);
    // One count per bowl, and the counts use up the pieces: 2 + 2 + 2 + 2 = 8.
    Game.InitGame("tu", "Area", 8, 4, {2, 2, 2, 2}, Root(), false);
}

void game3::Restart() {
    game.Restart();
    Game.Restart();
}

bool game3::Verdict() {
    return Both([this] { return game.Check(); }, [this] { return Game.Check(); });
}

}  // namespace lessons::lesson22
