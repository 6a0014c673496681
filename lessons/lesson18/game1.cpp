#include "lessons/lesson18/game1.h"

#include "Korvane/Common.h"

namespace lessons::lesson18 {

using Korvane::Common;

game1::game1()
    : Screen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true}) {}

// Numerals 3, 5, 7 (btn0..btn2) with the dot cards 3, 7, 5 (btn3..btn5): 0-3, 1-5, 2-4. The
// places a0..a2 read 6, 2, 4 and the pictures b0..b2 hold 2, 4, 6 dots.
void game1::InitGame() {
    game.Init("btn", {3, 5, 4, 0, 2, 1}, Root());
    gamea.Init("b", "a", {2, 0, 1}, Root());
}

void game1::Restart() {
    game.InitState();
    gamea.Restart();
}

bool game1::Verdict() {
    return Both([this] { return game.Check(); }, [this] { return gamea.Check(); });
}

}  // namespace lessons::lesson18
