/*
 * Judges nine painted cells by how often each colour occurs, then checks the number tiles that
 * give the size of the shares.
 */
#include "lessons/lesson22/game4.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Korvane/Common.h"

namespace lessons::lesson22 {

using Korvane::Common;

game4::game4()
    : Screen({.label = Common::lbGame4,
              .prev = Common::lbGame3,
              .next = Common::lbGame5,
              .check = true}) {}

void game4::InitGame() {
    game.Init("btn", "area", {1, 2, 3, 1, 2, 3, 1, 2, 3}, {3, 3, 3}, Root(), false);
    // The cells are judged by the screen itself; this key is never read.
    gamea.InitGame("btnA", 9, 3, {2, 3}, Root(), "btnC");
}

void game4::Restart() {
    game.Restart();
    gamea.Restart();
}

bool game4::Verdict() {
    std::vector<int> frames;
    for (const rt::ClipPtr& cell : gamea.Btns()) {
        frames.push_back(cell->currentFrame());
    }
    // Sorting drops the cells' positions, so 4,2,3,2,4,3,3,2,4 also becomes 2,2,2,3,3,3,4,4,4 and
    // passes, while four cells of one colour cannot match.
    std::sort(frames.begin(), frames.end());
    std::string shares;
    for (const int frame : frames) {
        shares += (shares.empty() ? "" : ",") + std::to_string(frame);
    }
    if (shares != kShares) {
        return false;
    }
    // Reached only with equal shares, so right tiles cannot make up for wrongly painted cells.
    return game.Check();
}

}  // namespace lessons::lesson22
