#include "lessons/lesson22/game2.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"

namespace lessons::lesson22 {

using Korvane::Common;

game2::game2()
    : Screen({.label = Common::lbGame2,
              .prev = Common::lbGame1,
              .next = Common::lbGame3,
              .check = true}) {}

void game2::InitGame() {
    // 6 carrots for 3 rabbits: 2 each; 6 bones for 2 dogs: 3 each.
    game.Init("btn", "area", {2, 3}, {2, 3}, Root(), false);
    // The lines are the child's sketch and never judged: one (empty) entry per point.
    Game.Init("Btn", Korvane::Games::Key(kPoints, std::vector<int>{}), Root(), Need("color0"));
}

void game2::Restart() {
    game.Restart();
    Game.InitState();
}

bool game2::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson22
