/*
 * Joins a number drag and a star-marking game on one screen; InitGame sets up both, Restart resets
 * both, and Verdict combines their checks.
 */
#include "lessons/lesson17/game3.h"

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"

namespace lessons::lesson17 {

using Korvane::Common;
using Korvane::Games::Key;

game3::game3()
    : Screen({.label = Common::lbGame3,
              .prev = Common::lbGame2,
              .next = Common::lbGame4,
              .check = true}) {}

void game3::InitGame() {
    game.Init("Btn", "area", {90, 100, 110}, {100}, Root(), false);
    // Every star must show the mark frame 1.
    const Key allMarked(20, 1);
    // The 20 here matches the length of allMarked, so a change in the number of stars has to touch
    // both.
    gamea.Init(2, 1, allMarked, 20, Root(), Need("color0"));
}

void game3::Restart() {
    game.Restart();
    gamea.Restart();
}

bool game3::Verdict() {
    return Both([this] { return game.Check(); }, [this] { return gamea.Check(); });
}

}  // namespace lessons::lesson17
