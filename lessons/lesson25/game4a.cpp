#include "lessons/lesson25/game4a.h"

#include "Korvane/Common.h"

namespace lessons::lesson25 {

using Korvane::Common;

game4a::game4a() : Screen({.label = Common::lbGame4, .prev = Common::lbGame3, .check = true}) {}

void game4a::InitGame() {
    // "9 is between 3 and 5" is false, "7 is between 6 and 8" is true.
    game.Init(2, 1, {2, 1}, 2, Root());
}

void game4a::Restart() {
    game.Restart();
}

bool game4a::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson25
