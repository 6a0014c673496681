// Lesson 17: numbers up to 100. One row per screen module: its label, title, chain and wired
// buttons, then the mechanic's data. The keys are ours; the placeholder art
// (assets/Volume8/lession17) draws what each screen asks for, so that the key is the one answer:
// dots in fives, tens with their ones, bundles of ten, and "<" signs between the four places.
#include "lessons/lesson17/lesson17.h"

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson17/game3.h"
#include "lessons/lesson17/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson17 {

using Korvane::Common;

// Two hands of five fingers: 10; 5 and 15 are the distractors.
baobao::baobao()
    : NumberDragScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {5, 10, 15}, .key = {10}}) {}

// One ten and two ones: 12.
game1::game1()
    : NumberDragScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {11, 12, 13}, .key = {12}, .transform = true}) {}

// Nine dots: 9; copies of 8 are the distractors. The games title plays again here.
game2::game2()
    : NumberCopyScreen({.label = Common::lbGame2,
                        .title = true,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {8, 9}, .limits = {2, 2}, .key = {9}}) {}

// Seven bundles of ten: 70.
game4::game4()
    : NumberDragScreen({.label = Common::lbGame4,
                        .prev = Common::lbGame3,
                        .next = Common::lbGame5,
                        .check = true},
                       {.labels = {60, 70, 80}, .key = {70}, .transform = true}) {}

// The four places read "_ < _ < _ < _": 8, 13, 14, 18.
game5::game5()
    : NumberDragScreen({.label = Common::lbGame5, .prev = Common::lbGame4, .check = true},
                       {.labels = {8, 13, 14, 18}, .key = {8, 13, 14, 18}}) {}

namespace {

// Cards "1" to "10", then "0", on items 0 to 10.
Korvane::Games::Labels CardLabels() {
    auto labels = TextLabels(1, 10);
    labels.emplace_back("0");
    return labels;
}

}  // namespace

// Cards 1-10 and 0 (three copies each), bundles of ten (11), sticks and dots (20 each).
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 14,
                       .limits = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 11, 20, 20},
                       .scales = std::vector<double>{3, 2},
                       .rotate = -1,
                       .labels = CardLabels(),
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson17.baobao");
    RegisterScreen<game1>(registry, "lesson17.game1");
    RegisterScreen<game2>(registry, "lesson17.game2");
    RegisterScreen<game3>(registry, "lesson17.game3");
    RegisterScreen<game4>(registry, "lesson17.game4");
    RegisterScreen<game5>(registry, "lesson17.game5");
    RegisterScreen<tanmi1>(registry, "lesson17.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson17.tanmi2");
}

}  // namespace lessons::lesson17
