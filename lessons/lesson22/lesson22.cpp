// Lesson 22: sharing into equal groups. One row per screen module: its label, title, chain and
// wired buttons, then the mechanic's data. Where the keys leave a choice, the placeholder art
// (assets/Volume8/lession22) draws the task so that the key is the one answer: the animals and
// their food of game2, the sharing sentences of game6 with their dots in groups.
#include "lessons/lesson22/lesson22.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson22/game2.h"
#include "lessons/lesson22/game3.h"
#include "lessons/lesson22/game4.h"
#include "lessons/lesson22/game5.h"
#include "lessons/lesson22/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson22 {

using Korvane::Common;

namespace {

// Cards 1-20 five copies each, five counters twenty each, two plates six each.
std::vector<int> PanelLimits() {
    std::vector<int> limits(20, 5);
    limits.insert(limits.end(), 5, 20);
    limits.insert(limits.end(), 2, 6);
    return limits;
}

}  // namespace

// Half of the eighteen pieces in each group.
baobao::baobao()
    : CountScreen({.label = Common::lbBaobao, .title = true, .check = true},
                  {.pieces = "btn", .areas = "area", .count = 18, .key = {9, 9}}) {}

qingjing::qingjing()
    : CountScreen({.label = Common::lbQingjing, .title = true, .check = true},
                  {.pieces = "btn", .areas = "area", .count = 9, .key = {3, 3, 3}}) {}

// The groups carry the prefix "btn", the pieces "b".
game1::game1()
    : CountScreen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
                  {.pieces = "b", .areas = "btn", .count = 9, .key = {3, 3, 3}}) {}

tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 27,
                       .limits = PanelLimits(),
                       .scales = std::vector<double>{1, 1},
                       .rotate = -1,
                       .labels = TextLabels(1, 20),
                       .setTop = false}) {}

// 8 in 4 groups: 2; 3 in 3: 1; 12 in 3: 4; 9 in 3: 3. No area takes the tile of its own index.
game6::game6()
    : NumberDragScreen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true},
                       {.labels = {1, 2, 3, 4}, .key = {2, 1, 4, 3}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson22.baobao");
    RegisterScreen<qingjing>(registry, "lesson22.qingjing");
    RegisterScreen<tanmi1>(registry, "lesson22.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson22.tanmi2");
    RegisterScreen<game1>(registry, "lesson22.game1");
    RegisterScreen<game2>(registry, "lesson22.game2");
    RegisterScreen<game3>(registry, "lesson22.game3");
    RegisterScreen<game4>(registry, "lesson22.game4");
    RegisterScreen<game5>(registry, "lesson22.game5");
    RegisterScreen<game6>(registry, "lesson22.game6");
}

}  // namespace lessons::lesson22
