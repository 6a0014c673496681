/*
 * Runs two count mechanics over the same six plates; the answer is right only when both accept
 * their own family.
 */
#include "lessons/lesson23/game4.h"

#include "Korvane/Common.h"

namespace lessons::lesson23 {

using Korvane::Common;

game4::game4()
    : Screen({.label = Common::lbGame4,
              .prev = Common::lbGame3,
              .next = Common::lbGame5,
              .check = true}) {}

void game4::InitGame() {
    game.InitGame("btn", "area", 18, 6, {3, 3, 3, 3, 3, 3}, Root(), false);
    // Shares the prefix area with the first mechanic, so a rightly filled plate holds 3 + 2 = 5
    // pieces.
    Game.InitGame("Btn", "area", 12, 6, {2, 2, 2, 2, 2, 2}, Root(), false);
}

void game4::Restart() {
    game.Restart();
    Game.Restart();
}

bool game4::Verdict() {
    return Both([this] { return game.Check(); }, [this] { return Game.Check(); });
}

}  // namespace lessons::lesson23
