#include "lessons/lesson28/game6.h"

#include "Korvane/Common.h"

namespace lessons::lesson28 {

using Korvane::Common;

game6::game6() : Screen({.label = "Game6", .prev = Common::lbGame5, .check = true}) {}

void game6::InitGame() {
    // The two starred balloons (1 and 4) red (frame 2), the other five blue (frame 3).
    // Colour mode on from the start: with it off the screen would open with no swatch lit and
    // every restart would light btnC0, so a restart would not bring back the opening picture.
    game.InitGame("btn", 7, 2, {3, 2, 3, 3, 2, 3, 3}, Root(), "btnC", true);
    // red + blue + the green one: 2 + 5 + 1 = 8; the tile 1 is spare.
    gamea.Init("nbtn", "area", {1, 2, 5, 8}, {2, 5, 8}, Root(), false);
}

void game6::Restart() {
    game.Restart();
    gamea.Restart();
}

bool game6::Verdict() {
    return Both([this] { return game.Check(); }, [this] { return gamea.Check(); });
}

}  // namespace lessons::lesson28
