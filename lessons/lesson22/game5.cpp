/*
 * Links things to groups and accepts the answer when each group point has its full number of
 * links, whichever things they lead to. Sharing gives the mechanic its key, while Verdict counts
 * the partners on the live points.
 */
#include "lessons/lesson22/game5.h"

#include <cstddef>
#include <string>
#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/LinkPoints.h"

namespace lessons::lesson22 {

using Korvane::Common;
using Korvane::Games::Key;
using Korvane::Games::LinkPoints;

namespace {

// Groups 0, 1, 2 take the things 3-7, 8-12 and 13-17; each thing lists its group. Only the
// key's length (the number of points) matters: the screen judges the link counts itself.
Key Sharing() {
    Key key;
    for (int g = 0; g < game5::kGroups; ++g) {
        std::vector<int> things;
        for (int k = 0; k < game5::kShare; ++k) {
            // Things are numbered after the groups: g = 1, k = 0 gives 3 + 5 * 1 + 0 = 8.
            things.push_back(game5::kGroups + game5::kShare * g + k);
        }
        key.emplace_back(things);
    }
    for (int t = 0; t < game5::kGroups * game5::kShare; ++t) {
        // The entry for point 3 + t: t = 7 is point 10, in group 7 / 5 = 1.
        key.emplace_back(std::vector<int>{t / game5::kShare});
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
    game.Init("btn", Sharing(), Root());
}

void game5::Restart() {
    game.InitState();
}

bool game5::Verdict() {
    const auto& points = game.Btns();
    std::string counts;
    // With fewer points than groups the answer is wrong from the start, and the loop stops at the
    // last point.
    bool right = points.size() >= static_cast<std::size_t>(kGroups);
    for (std::size_t g = 0; g < static_cast<std::size_t>(kGroups) && g < points.size(); ++g) {
        const std::size_t links = LinkPoints::PartnersOf(*points[g]).size();
        counts += (counts.empty() ? "" : " ") + std::to_string(links);
        // A wrong group does not end the loop, so the trace covers the later ones too: "5 4 6" is
        // traced and judged wrong.
        right = right && links == static_cast<std::size_t>(kShare);
    }
    Trace(counts);
    return right;
}

}  // namespace lessons::lesson22
