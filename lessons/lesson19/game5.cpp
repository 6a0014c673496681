/*
 * Joins a number drag and a cell colouring on one screen. InitGame sets up both mechanics, Restart
 * resets both, and Verdict combines their checks.
 */
#include "lessons/lesson19/game5.h"

#include <cstddef>

#include "Korvane/Common.h"

namespace lessons::lesson19 {

using Korvane::Common;
using Korvane::Games::Key;

game5::game5()
    : Screen({.label = Common::lbGame5,
              .prev = Common::lbGame4,
              .next = Common::lbGame6,
              .check = true}) {}

// Cells 0-2 and 10-13 in colour 0 (frame 2), the other seventeen blank.
Key game5::CellKey() {
    Key key(24, 1);
    for (int cell : {0, 1, 2, 10, 11, 12, 13}) {
        key[static_cast<std::size_t>(cell)] = 2;
    }
    return key;
}

void game5::InitGame() {
    // The key lists the answers by place: 3 coloured at the start, 4 from the 11th on, 0 after the
    // 20th.
    game.Init("btn", "area", {0, 3, 4}, {3, 4, 0}, Root(), false);
    gamea.InitGame("b", 24, 1, CellKey(), Root(), "btnC");
}

void game5::Restart() {
    game.Restart();
    gamea.Restart();
}

bool game5::Verdict() {
    return Both([this] { return game.Check(); }, [this] { return gamea.Check(); });
}

}  // namespace lessons::lesson19
