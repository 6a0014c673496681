#include "lessons/lesson04/game1.h"

#include <optional>
#include <vector>

#include "Korvane/Common.h"

namespace lessons::lesson04 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

// Cards: Monday, January, Saturday, June, December, Sunday, Friday. January (1) first,
// December (4) last, Saturday (2) and Sunday (5) on the weekend places in either order;
// Monday, June and Friday are spare.
const Key kPlaces = {1, 4, 2, 5};
const std::vector<Key> kAlternatives = {{1, 4, 5, 2}};
// Points: January, February, March on the left; 3, 1, 2 on the right.
const Key kLinks = {4, 5, 3, 2, 0, 1};

}  // namespace

game1::game1()
    : Screen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true}) {}

void game1::InitGame() {
    game.Init("btn", "area", kPlaces, Root(), 7);
    gamea.Init("Btn", kLinks, Root());
}

void game1::Restart() {
    game.Restart();
    gamea.InitState();
}

bool game1::Verdict() {
    return Both(
        [this] {
            return AlternativeKeys(
                [this](const std::optional<Key>& key) { return game.Check(key); }, kAlternatives);
        },
        [this] { return gamea.Check(); });
}

}  // namespace lessons::lesson04
