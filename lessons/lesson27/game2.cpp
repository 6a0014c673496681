/*
 * Forwards set-up, restart and verdict to one colouring mechanic.
 */
#include "lessons/lesson27/game2.h"

#include "Korvane/Common.h"

namespace lessons::lesson27 {

using Korvane::Common;

game2::game2()
    : Screen({.label = Common::lbGame2,
              .title = true,
              .prev = Common::lbGame1,
              .next = Common::lbGame3,
              .check = true}) {}

// A key entry from 0 up is an index into the colour list: 0 wants 0xFF0000 on the first picture.
void game2::InitGame() {
    // -2: the cell must stay unpainted.
    game.Init("btnA", 4, {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00},
              Korvane::Games::Key{0, -2, -2, -2}, Root(), 0xFFFFFF);
}

void game2::Restart() {
    game.Restart();
}

bool game2::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson27
