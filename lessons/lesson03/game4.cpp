#include "lessons/lesson03/game4.h"

#include "Korvane/Common.h"

namespace lessons::lesson03 {

using Korvane::Common;
using Korvane::Games::Key;

game4::game4()
    : Screen({.label = Common::lbGame4,
              .prev = Common::lbGame3,
              .next = Common::lbGame5,
              .check = true}) {}

// The stored key only gives the four places; no check reads it.
void game4::InitGame() {
    game.Init("btn", "area", {0, 1, 0, 1}, Root(), 2);
}

void game4::Restart() {
    game.Restart();
}

// Night sky (area0): the moon (btn1) only; day sky (area1): the sun (btn0) only.
bool game4::Verdict() {
    return game.Check2(Key{{1}, {0}, {}, {}});
}

}  // namespace lessons::lesson03
