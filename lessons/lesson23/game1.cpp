#include "lessons/lesson23/game1.h"

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson23 {

using Korvane::Common;

namespace {

constexpr int kPieces = 12;
constexpr int kCells = 36;

}  // namespace

game1::game1()
    : Screen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true}) {}

void game1::InitGame() {
    game.InitGame("Btn", "Area", kPieces, kCells, FirstCellsKey(kPieces, kCells), Root(), false);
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
