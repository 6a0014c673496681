#include "lessons/lesson23/game1.h"

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"

namespace lessons::lesson23 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

constexpr int kPieces = 12;
constexpr int kCells = 36;

// One piece in each of the first twelve cells, none in the others.
Key CellKey() {
    Key key;
    for (int cell = 0; cell < kCells; ++cell) {
        key.emplace_back(cell < kPieces ? 1 : 0);
    }
    return key;
}

}  // namespace

game1::game1()
    : Screen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true}) {}

void game1::InitGame() {
    game.InitGame("Btn", "Area", kPieces, kCells, CellKey(), Root(), false);
    // The twelve cells are two blocks of 3 rows of 2: "3 rows of 2", the larger first.
    Game.Init("btn", "area", {2, 3}, {3, 2}, Root(), false);
}

void game1::Restart() {
    game.Restart();
    Game.Restart();
}

bool game1::Verdict() {
    return Both([this] { return game.Check(); }, [this] { return Game.Check(); });
}

}  // namespace lessons::lesson23
