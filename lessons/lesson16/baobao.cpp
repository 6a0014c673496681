/*
 * Runs two independent dragging groups and judges them by where their pieces lie when Verdict is
 * called. Restart resets both groups.
 */
#include "lessons/lesson16/baobao.h"

#include "Korvane/Common.h"
#include "Korvane/Games/HitTests.h"

namespace lessons::lesson16 {

using Korvane::Common;
using Korvane::Games::HitTests;

namespace {

// The pieces whose registration point lies in the area's bounding box.
int CountIn(const std::vector<rt::ClipPtr>& pieces, const rt::Clip& area) {
    int count = 0;
    for (const rt::ClipPtr& piece : pieces) {
        // Only the registration point decides, so a piece that overlaps the edge counts once if
        // that point is inside.
        if (HitTests::BoxHolds(area, HitTests::RegPoint(*piece))) {
            ++count;
        }
    }
    return count;
}

}  // namespace

baobao::baobao() : Screen({.label = Common::lbBaobao, .title = true, .check = true}) {}

void baobao::InitGame() {
    game.InitGame("btna", "areaa", 10, 1, {kGroup}, Root(), false);
    gamea.InitGame("btnb", "areab", 12, 1, {kGroup}, Root(), false);
}

void baobao::Restart() {
    game.Restart();
    gamea.Restart();
}

bool baobao::Verdict() {
    if (game.Areas().empty() || gamea.Areas().empty()) {
        return false;  // set-up stopped early
    }
    // The match is exact: of the second group's twelve pieces, ten inside pass, while nine or
    // eleven fail.
    return CountIn(game.Btns(), *game.Areas()[0]) == kGroup &&
           CountIn(gamea.Btns(), *gamea.Areas()[0]) == kGroup;
}

}  // namespace lessons::lesson16
