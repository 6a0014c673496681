/*
 * Forwards set-up, restart and verdict to one click mechanic.
 */
#include "lessons/lesson27/game1.h"

#include "Korvane/Common.h"

namespace lessons::lesson27 {

using Korvane::Common;

game1::game1()
    : Screen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true}) {}

void game1::InitGame() {
    // The key gives each picture's wanted frame.
    game.Init(2, 1, {2, 2, 2, 1}, 4, Root());
}

void game1::Restart() {
    game.Restart();
}

bool game1::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson27
