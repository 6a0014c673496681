// Lesson 12: addition and subtraction within 20. One row per screen module: its label,
// title, chain and wired buttons, then the mechanic's data. The keys are ours; the placeholder
// art (assets/Volume8/lession12) draws each task so that the key is the one answer: dot
// pictures fix the order of the addends, crossed-out dots mark the subtrahends, and the link
// points carry a sentence or its answer.
#include "lessons/lesson12/lesson12.h"

#include <memory>
#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson12/baobao.h"
#include "lessons/lesson12/btn_Color0_19.h"
#include "lessons/lesson12/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson12 {

using Korvane::Common;

namespace {

// Copy limits: 4 for the cards, 1 for the twenty pictures 20-39, 5 for the counters 40-42.
std::vector<int> PanelLimits() {
    std::vector<int> limits(20, 4);
    limits.insert(limits.end(), 20, 1);
    limits.insert(limits.end(), 3, 5);
    return limits;
}

}  // namespace

// 6 + 7 = 13; 12 is the distractor.
game1::game1()
    : NumberDragScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {6, 7, 12, 13}, .key = {6, 7, 13}}) {}

// 7 + 8 = 15; 13 is the distractor. The games title plays again here.
game2::game2()
    : NumberDragScreen({.label = Common::lbGame2,
                        .title = true,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {7, 8, 13, 15}, .key = {7, 8, 15}}) {}

// Sums on the even points, their answers on the odd ones: 9 + 4 / 13, 6 + 6 / 12, 8 + 7 / 15,
// 5 + 6 / 11.
game3::game3()
    : LinkScreen({.label = Common::lbGame3,
                  .prev = Common::lbGame2,
                  .next = Common::lbGame4,
                  .check = true},
                 {1, 0, 3, 2, 5, 4, 7, 6}) {}

// Take-aways on points 0-3, answers on 4-7: 14 - 6 / 8 (point 6), 11 - 7 / 4 (point 4),
// 15 - 8 / 7 (point 7), 12 - 3 / 9 (point 5).
game4::game4()
    : GatedLinkScreen({.label = Common::lbGame4,
                       .prev = Common::lbGame3,
                       .next = Common::lbGame5,
                       .check = true},
                      {6, 4, 7, 5, 1, 3, 0, 2}) {}

// 5 + 6 = 11, 6 + 7 = 13, 7 + 5 = 12, 5 + 7 = 12: 5 and 7 three times each.
game5::game5()
    : NumberCopyScreen({.label = Common::lbGame5,
                        .prev = Common::lbGame4,
                        .next = Common::lbGame6,
                        .check = true},
                       {.labels = {5, 6, 7, 11, 12, 13},
                        .limits = {3, 3, 3, 3, 3, 3},
                        .key = {5, 6, 11, 6, 7, 13, 7, 5, 12, 5, 7, 12}}) {}

// 14 - 7 = 7, 12 - 5 = 7, 9 - 2 = 7, 12 - 9 = 3: 7 four times, 14 once.
game6::game6()
    : NumberCopyScreen({.label = Common::lbGame6,
                        .prev = Common::lbGame5,
                        .next = Common::lbGame7,
                        .check = true},
                       {.labels = {2, 3, 5, 7, 9, 12, 14},
                        .limits = {4, 4, 4, 4, 4, 4, 1},
                        .key = {14, 7, 7, 12, 5, 7, 9, 2, 7, 12, 9, 3}}) {}

// Sentences on points 0-5, answers on 6-11: 0-8, 1-10, 2-6, 3-11, 4-7, 5-9.
game7::game7()
    : GatedLinkScreen({.label = Common::lbGame7, .prev = Common::lbGame6, .check = true},
                      {8, 10, 6, 11, 7, 9, 2, 4, 0, 5, 1, 3}) {}

tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 43,
                       .limits = PanelLimits(),
                       .scales = std::vector<double>{1, 1},
                       .rotate = 15,
                       .labels = TextLabels(1, 20),
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson12.baobao");
    RegisterScreen<game1>(registry, "lesson12.game1");
    RegisterScreen<game2>(registry, "lesson12.game2");
    RegisterScreen<game3>(registry, "lesson12.game3");
    RegisterScreen<game4>(registry, "lesson12.game4");
    RegisterScreen<game5>(registry, "lesson12.game5");
    RegisterScreen<game6>(registry, "lesson12.game6");
    RegisterScreen<game7>(registry, "lesson12.game7");
    RegisterScreen<tanmi1>(registry, "lesson12.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson12.tanmi2");
    registry.add("lesson12.btn_Color0_19", [] { return std::make_shared<btn_Color0_19>(); });
}

}  // namespace lessons::lesson12
