#include "lessons/lesson28/game5.h"

#include <optional>
#include <vector>

#include "Korvane/Common.h"

namespace lessons::lesson28 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

// Every other order of the three addends; the sum always last.
const std::vector<Key>& OtherOrders() {
    static const std::vector<Key> orders = {
        {1, 5, 4, 10}, {4, 1, 5, 10}, {4, 5, 1, 10}, {5, 1, 4, 10}, {5, 4, 1, 10}};
    return orders;
}

}  // namespace

game5::game5()
    : Screen({.label = Common::lbGame5,
              .prev = Common::lbGame4,
              .next = Common::lbGame6,
              .check = true}) {}

void game5::InitGame() {
    game.Init("nbtn", "area", {1, 4, 5, 10}, {1, 4, 5, 10}, Root(), false);
    // Frame 2 unmarked, 1 marked: only card 3 (the one making 10) is to be marked.
    gamea.Init(2, 1, {2, 2, 2, 1, 2, 2, 2, 2, 2, 2}, 10, Root(), Need("color0"));
}

void game5::Restart() {
    game.Restart();
    gamea.Restart();
}

bool game5::Verdict() {
    return Both(
        [this] {
            return AlternativeKeys<Key>(
                [this](const std::optional<Key>& key) { return game.Check(key); }, OtherOrders());
        },
        [this] { return gamea.Check(); });
}

}  // namespace lessons::lesson28
