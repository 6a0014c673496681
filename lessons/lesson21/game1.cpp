/*
 * Runs two exercises on one screen, placing butterflies in a grid and filling in additions, and
 * the answer is right only when both mechanics accept it.
 */
#include "lessons/lesson21/game1.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson21 {

using Korvane::Common;

namespace {

constexpr int kButterflies = 16;
constexpr int kCells = 48;

}  // namespace

game1::game1()
    : Screen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true}) {}

void game1::InitGame() {
    // The two mechanics find their clips by prefixes that differ only in case: Btn and Area here,
    // btn and area below.
    game.InitGame("Btn", "Area", kButterflies, kCells, FirstCellsKey(kButterflies, kCells), Root(),
                  false);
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
