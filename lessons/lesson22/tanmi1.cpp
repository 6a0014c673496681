/*
 * Leaves the whole sharing task to one count mechanic, which sets up nine pieces, resets them and
 * checks for three per group.
 */
#include "lessons/lesson22/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson22 {

using Korvane::Common;

tanmi1::tanmi1()
    : Screen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2, .check = true}) {}

void tanmi1::InitGame() {
    game.InitGame("btn", "area", 9, 3, {3, 3, 3}, Root(), false);
}

void tanmi1::Restart() {
    game.Restart();
}

bool tanmi1::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson22
