#include "lessons/lesson28/baobao.h"

#include <cstddef>

#include "Korvane/Common.h"
#include "lessons/lessonkit/AreaNumbers.h"

namespace lessons::lesson28 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

// Frame 1 unmarked, 2 marked: only card 7 (the one showing 4 + 5 + 3) is to be marked.
Key CardKey() {
    Key key(12, 1);
    key[7] = 2;
    return key;
}

}  // namespace

baobao::baobao() : Screen({.label = Common::lbBaobao, .title = true, .check = true}) {}

void baobao::InitGame() {
    game.Init(1, 2, CardKey(), 12, Root(), Need("color0"));
    // The key only sets the number of areas: the verdict is the screen's own.
    gamea.Init("btnN", "area", {1, 5, 6, 10, 11, 12}, {1, 5, 6, 12}, Root(), false);
}

void baobao::Restart() {
    gamea.Restart();
    game.Restart();
}

bool baobao::Verdict() {
    if (!game.Check()) {
        return false;
    }
    gamea.Check();  // for its effect only: every area text written
    const auto n = AreaNumbers(gamea.Areas());
    if (n.size() != 4) {
        return false;
    }
    for (const auto& value : n) {
        // An empty area reads 0, and 0 is wrong.
        if (!value || *value == 0) {
            return false;
        }
    }
    return *n[0] + *n[1] + *n[2] == *n[3] && *n[3] == kSum;
}

}  // namespace lessons::lesson28
