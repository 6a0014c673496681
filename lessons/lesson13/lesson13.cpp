// Lesson 13: sums within 20. One row per screen module: its label, title, chain and wired
// buttons, then the mechanic's data. The keys are ours; the placeholder art
// (assets/Volume8/lession13) draws each sentence so that the key is the one answer: red dots
// for the first addend, blue dots for the second, and link cards with a sum or its answer.
#include "lessons/lesson13/lesson13.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson13/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson13 {

using Korvane::Common;

namespace {

// Copy limits: 4 for each card, 20 for each of the counters 20-23, 5 for 24-26.
std::vector<int> PanelLimits() {
    std::vector<int> limits(20, 4);
    limits.insert(limits.end(), 4, 20);
    limits.insert(limits.end(), 3, 5);
    return limits;
}

}  // namespace

// Sums on points 0-5, answers on 6-11: 9 + 5 / 14 (7), 8 + 4 / 12 (9), 7 + 6 / 13 (6),
// 9 + 8 / 17 (11), 6 + 5 / 11 (8), 8 + 7 / 15 (10).
baobao::baobao()
    : LinkScreen({.label = Common::lbBaobao, .title = true, .check = true},
                 {7, 9, 6, 11, 8, 10, 2, 0, 4, 1, 5, 3}) {}

// 4 + 9 = 13, then 14 = 5 + 9: either 9 in either place.
game1::game1()
    : NumberDragScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {4, 5, 9, 9, 13, 14}, .key = {4, 9, 13, 14, 5, 9}}) {}

// 4 + 5 = 9, 4 + 7 = 11, 4 + 8 = 12, 5 + 7 = 12, 5 + 8 = 13, 7 + 8 = 15: 4, 5, 7 and 8 three
// times each (their limit), 12 twice, 9, 11, 13 and 15 once.
game2::game2()
    : NumberCopyScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {4, 5, 7, 8, 9, 11, 12, 13, 15},
                        .limits = {3, 3, 3, 3, 3, 3, 3, 3, 3},
                        .key = {4, 5, 9, 4, 7, 11, 4, 8, 12, 5, 7, 12, 5, 8, 13, 7, 8, 15}}) {}

// 9 + 7 = 16, the tile 9 lying second.
game3::game3()
    : NumberDragScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = {7, 9, 16}, .key = {9, 7, 16}}) {}

// 19 = 7 + 12; 8 is the distractor.
game4::game4()
    : NumberDragScreen({.label = Common::lbGame4,
                        .prev = Common::lbGame3,
                        .next = Common::lbGame5,
                        .check = true},
                       {.labels = {7, 8, 12, 19}, .key = {19, 7, 12}}) {}

// 4 + 7 = 11 or 7 + 4 = 11; 12 is the distractor.
game5::game5()
    : NumberDragScreen(
          {.label = Common::lbGame5, .prev = Common::lbGame4, .check = true},
          {.labels = {4, 7, 11, 12}, .key = {4, 7, 11}, .alternatives = {{7, 4, 11}}}) {}

// Cards 1-20 at scale 3, and seven counters at scale 1 that turn by -1 degree a click.
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 27,
                       .limits = PanelLimits(),
                       .scales = std::vector<double>{3, 1},
                       .rotate = -1,
                       .labels = TextLabels(1, 20),
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson13.baobao");
    RegisterScreen<game1>(registry, "lesson13.game1");
    RegisterScreen<game2>(registry, "lesson13.game2");
    RegisterScreen<game3>(registry, "lesson13.game3");
    RegisterScreen<game4>(registry, "lesson13.game4");
    RegisterScreen<game5>(registry, "lesson13.game5");
    RegisterScreen<tanmi1>(registry, "lesson13.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson13.tanmi2");
}

}  // namespace lessons::lesson13
