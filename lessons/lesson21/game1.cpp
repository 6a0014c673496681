#include "lessons/lesson21/game1.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"

namespace lessons::lesson21 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

constexpr int kButterflies = 16;
constexpr int kCells = 48;

// One butterfly in each of the first sixteen cells, none in the others.
Key CellKey() {
    Key key;
    for (int cell = 0; cell < kCells; ++cell) {
        key.emplace_back(cell < kButterflies ? 1 : 0);
    }
    return key;
}

}  // namespace

game1::game1()
    : Screen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true}) {}

void game1::InitGame() {
    game.InitGame("Btn", "Area", kButterflies, kCells, CellKey(), Root(), false);
    // 4 + 4 = 8 and 2 + 2 + 2 + 2 = 8.
    Game.Init("btn", "area", {2, 3, 4, 5, 6, 8}, std::vector<int>(6, 8), {4, 4, 8, 2, 2, 2, 2, 8},
              Root());
}

void game1::Restart() {
    game.Restart();
    Game.Restart();
}

bool game1::Verdict() {
    return Both([this] { return Game.Check(); }, [this] { return game.Check(); });
}

}  // namespace lessons::lesson21
