// Lesson 28: sums of three numbers. One row per screen module: its label, title, chain and
// wired buttons, then the mechanic's data. The keys are ours; the placeholder art
// (assets/Volume8/lession28) prints each sentence with its signs and puts a dot picture above
// every place whose number the key fixes.
#include "lessons/lesson28/lesson28.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson28/baobao.h"
#include "lessons/lesson28/game5.h"
#include "lessons/lesson28/game6.h"
#include "lessons/lesson28/tanmi1.h"

namespace lessons::lesson28 {

using Korvane::Common;

namespace {

// Pictures 0-8 once each, counters 9-21 three times each.
std::vector<int> PanelLimits() {
    std::vector<int> limits(9, 1);
    limits.insert(limits.end(), 13, 3);
    return limits;
}

}  // namespace

// 3 + 2 + 2 = 7 and 3 + 5 + 2 = 10 (the second sentence's places under pictures of 3 and 5);
// the 4 is spare.
game1::game1()
    : NumberDragScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {2, 2, 3, 4, 5}, .key = {2, 2, 3, 5}}) {}

// 2 + 3 + 2 = 7 and 1 + 4 + 6 = 11 (under pictures of 4 and 6); the 1 and the 5 are spare.
game2::game2()
    : NumberDragScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {1, 2, 2, 4, 5, 6}, .key = {2, 2, 4, 6}}) {}

// 2 + 1 + 3 = 6, the first addend under a picture of 2; 1 and 3 may change places.
game3::game3()
    : NumberDragScreen(
          {.label = Common::lbGame3,
           .prev = Common::lbGame2,
           .next = Common::lbGame4,
           .check = true},
          {.labels = {1, 2, 3, 6}, .key = {2, 1, 3, 6}, .alternatives = {{2, 3, 1, 6}}}) {}

// 1 + 6 + 1 = 8 under pictures of 1, 6 and 1; either 1 serves either place.
game4::game4()
    : NumberDragScreen({.label = Common::lbGame4,
                        .prev = Common::lbGame3,
                        .next = Common::lbGame5,
                        .check = true},
                       {.labels = {1, 2, 3, 4, 5, 6, 7, 8, 11, 1}, .key = {1, 6, 1, 8}}) {}

// Every copy is unlabelled, so every copy takes the second scale.
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 22,
                       .limits = PanelLimits(),
                       .scales = std::vector<double>{1.2, 1.2},
                       .rotate = -1,
                       .labels = std::nullopt,
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson28.baobao");
    RegisterScreen<tanmi1>(registry, "lesson28.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson28.tanmi2");
    RegisterScreen<game1>(registry, "lesson28.game1");
    RegisterScreen<game2>(registry, "lesson28.game2");
    RegisterScreen<game3>(registry, "lesson28.game3");
    RegisterScreen<game4>(registry, "lesson28.game4");
    RegisterScreen<game5>(registry, "lesson28.game5");
    RegisterScreen<game6>(registry, "lesson28.game6");
}

}  // namespace lessons::lesson28
