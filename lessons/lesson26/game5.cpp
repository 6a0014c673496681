/*
 * Passes the screen's setup, restart and verdict hooks to one Drag_Jump member.
 */
#include "lessons/lesson26/game5.h"

#include "Korvane/Common.h"

namespace lessons::lesson26 {

using Korvane::Common;

game5::game5()
    : Screen({.label = Common::lbGame5, .title = false, .prev = Common::lbGame4, .check = true}) {}

void game5::InitGame() {
    // Each place takes the piece of its own index: btn1 belongs on area1, shown as frame 3.
    game.Init("btn", "area", {0, 1, 2}, Root());
}

void game5::Restart() {
    game.Restart();
}

bool game5::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson26
