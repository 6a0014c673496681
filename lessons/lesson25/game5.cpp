#include "lessons/lesson25/game5.h"

#include "Korvane/Common.h"

namespace lessons::lesson25 {

using Korvane::Common;

game5::game5()
    : Screen({.label = Common::lbGame5,
              .prev = Common::lbGame4,
              .next = Common::lbGame6,
              .check = true}) {}

void game5::InitGame() {
    // "5 is between 4 and 6" is true, "9 is between 3 and 5" is not.
    game.Init(2, 1, {1, 2}, 2, Root());
}

void game5::Restart() {
    game.Restart();
}

bool game5::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson25
