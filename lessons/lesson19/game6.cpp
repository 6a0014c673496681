/*
 * Runs two marking tasks side by side, flags against a fixed key and balloons by number, with
 * Restart and Verdict covering both.
 */
#include "lessons/lesson19/game6.h"

#include <cstddef>

#include "Korvane/Common.h"

namespace lessons::lesson19 {

using Korvane::Common;
using Korvane::Games::Key;

game6::game6() : Screen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true}) {}

// Flags 0-6 and 20 at the mark frame 1, the other 26 at the default frame 2.
Key game6::FlagKey() {
    // The size must agree with the 34 passed to game.Init.
    Key key(34, 2);
    for (int flag : {0, 1, 2, 3, 4, 5, 6, 20}) {
        key[static_cast<std::size_t>(flag)] = 1;
    }
    return key;
}

void game6::InitGame() {
    const rt::ClipPtr color0 = Need("color0");
    game.Init(2, 1, FlagKey(), 34, Root(), color0);
    // Six of nine are wanted, whichever they are, so no key is passed.
    gamea.Init("Btn", 2, 1, 0, 9, 6, Root(), color0);
}

void game6::Restart() {
    game.Restart();
    gamea.Restart();
}

bool game6::Verdict() {
    return Both([this] { return game.Check(); }, [this] { return gamea.Check(); });
}

}  // namespace lessons::lesson19
