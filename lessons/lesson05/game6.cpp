#include "lessons/lesson05/game6.h"

#include "Korvane/Common.h"

namespace lessons::lesson05 {

using Korvane::Common;

game6::game6() : Screen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true}) {}

// 6, 7 and 9 bundles of ten: 60, 70, 90 (80 spare); of the cards 70, 90, 60 the 90 is marked
// (frame 1), the others stay at 2.
void game6::InitGame() {
    game.Init("b", "area", {60, 70, 80, 90}, {60, 70, 90}, Root(), false);
    game0.Init(2, 1, {2, 1, 2}, 3, Root(), Need("color0"));
}

void game6::Restart() {
    game.Restart();
    game0.Restart();
}

// The number check always runs (it writes the area texts); the marks only after it passed.
bool game6::Verdict() {
    return Both([this] { return game.Check(); }, [this] { return game0.Check(); });
}

}  // namespace lessons::lesson05
