#include "lessons/lesson06/baobao.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "lessons/lesson06/compare.h"
#include "lessons/lessonkit/AreaNumbers.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson06 {

using Korvane::Common;
using Sign = Comparison::Sign;

baobao::baobao() : Screen({.label = Common::lbBaobao, .title = true, .check = true}) {}

void baobao::InitGame() {
    // The key only sets the number of areas; the verdict is the screen's own.
    game.Init("btn", "area", NumberLabels(1, 20), Korvane::Games::Key(3, 1), Root(), false);
    drag.InitGame(2, "btnA", {20, 5}, Root());
}

void baobao::Restart() {
    game.Restart();
    drag.Restart();
}

bool baobao::Verdict() {
    game.Check();  // for its effect only: every area text written
    return AllHold(AreaNumbers(game.Areas()),
                   {{Sign::Greater, 13}, {Sign::Less, 15}, {Sign::Equal, 20}});
}

}  // namespace lessons::lesson06
