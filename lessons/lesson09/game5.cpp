/*
 * Derives which cards belong together from two lists of sums and hands that table to the link
 * game, to which Restart and Verdict only forward.
 */
#include "lessons/lesson09/game5.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"

namespace lessons::lesson09 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

// The middle row shows the sums 11 to 15 (btn5-btn9). Upper row: 8 + 5, 9 + 2, 7 + 8, 6 + 6,
// 9 + 5; lower row: 10 + 2, 10 + 5, 10 + 1, 10 + 4, 10 + 3.
constexpr int kUpperSums[] = {13, 11, 15, 12, 14};
constexpr int kLowerSums[] = {12, 15, 11, 14, 13};

// Takes sums 11 to 15 only: 13 gives 5 + 13 - 11 = 7, btn7.
int Middle(int sum) {
    return 5 + sum - 11;
}

// Lists each link from both ends: for 13, key[0] and key[14] hold {7} and key[7] holds {0, 14}.
Key Partners() {
    Key key(15, std::vector<int>{});
    std::vector<std::vector<int>> middle(5);
    for (int i = 0; i < 5; ++i) {
        key[static_cast<std::size_t>(i)] = std::vector<int>{Middle(kUpperSums[i])};
        key[static_cast<std::size_t>(10 + i)] = std::vector<int>{Middle(kLowerSums[i])};
        middle[static_cast<std::size_t>(kUpperSums[i] - 11)].push_back(i);
    }
    // A separate loop keeps each middle list ascending; in one loop 15 would give {11, 2}, not {2,
    // 11}.
    for (int i = 0; i < 5; ++i) {
        middle[static_cast<std::size_t>(kLowerSums[i] - 11)].push_back(10 + i);
    }
    for (int m = 0; m < 5; ++m) {
        key[static_cast<std::size_t>(5 + m)] = middle[static_cast<std::size_t>(m)];
    }
    return key;
}

}  // namespace

game5::game5()
    : Screen({.label = Common::lbGame5,
              .prev = Common::lbGame4,
              .next = Common::lbGame6,
              .check = true}) {}

void game5::InitGame() {
    game.Init("btn", Partners(), Root());
}

void game5::Restart() {
    game.InitState();
}

bool game5::Verdict() {
    return game.Check();
}

}  // namespace lessons::lesson09
