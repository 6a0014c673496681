#include "lessons/lesson16/game2.h"

#include <optional>
#include <vector>

#include "Korvane/Common.h"

namespace lessons::lesson16 {

using Korvane::Common;

// 14, 19, 10, 16, 13: each written as its tens digit and its ones digit.
game2::game2()
    : Screen({.label = Common::lbGame2,
              .prev = Common::lbGame1,
              .next = Common::lbGame3,
              .check = true}) {}

void game2::InitGame() {
    game.Init("btn", "area", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, std::vector<int>(10, 15),
              {1, 4, 1, 9, 1, 0, 1, 6, 1, 3}, Root());
    // The stamps: copy scale 1, no rotate button, copies stay where they are in the host.
    gamea.InitGame(3, "Btn", {30, 30, 30}, Root(), std::nullopt, -1, std::nullopt, false);
}

void game2::Restart() {
    game.Restart();
    gamea.Restart();
}

bool game2::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson16
