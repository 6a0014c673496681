#include "lessons/lesson06/game5.h"

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "lessons/lesson06/compare.h"
#include "lessons/lessonkit/AreaNumbers.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson06 {

using Korvane::Common;
using Sign = Comparison::Sign;

game5::game5()
    : Screen({.label = Common::lbGame5,
              .prev = Common::lbGame4,
              .next = Common::lbGame6,
              .check = true}) {}

void game5::InitGame() {
    // The key only sets the number of areas; the verdict is the screen's own.
    game.Init("btn", "area", NumberLabels(1, 20), Korvane::Games::Key(6, 1), Root(), false);
}

void game5::Restart() {
    game.Restart();
}

// 6 < a0, 12 > a1, 11 < a2, 8 > a3, 16 > a4, 12 < a5.
bool game5::Verdict() {
    game.Check();  // for its effect only: every area text written
    return AllHold(AreaNumbers(game.Areas()), {{Sign::Greater, 6},
                                               {Sign::Less, 12},
                                               {Sign::Greater, 11},
                                               {Sign::Less, 8},
                                               {Sign::Less, 16},
                                               {Sign::Greater, 12}});
}

}  // namespace lessons::lesson06
