// Lesson 8: nine plus a number by making ten. One row per screen module: its label, title,
// chain and wired buttons, then the mechanic's data. The keys are ours, chosen within the labels
// and copy limits; the placeholder art (assets/Volume8/lession8) draws beside each sentence the
// dots of 9 (red) and of the number added (blue) in ten-frames, so that the key is the one
// answer, and draws each split as a branch under the number with "9 + _ = _" beside it.
#include "lessons/lesson08/lesson08.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson08/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson08 {

using Korvane::Common;

// 9 + 5 = 14, 9 + 3 = 12, 9 + 7 = 16, 9 + 4 = 13; the four tiles 9 serve any place of 9.
baobao::baobao()
    : NumberDragScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {3, 4, 5, 7, 12, 13, 14, 16, 9, 9, 9, 9},
                        .key = {9, 5, 14, 9, 3, 12, 9, 7, 16, 9, 4, 13}}) {}

// 9 + 4, 9 + 7, 9 + 6, 9 + 7, 9 + 4, 9 + 6: 9 six times, its limit.
game1::game1()
    : NumberCopyScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = NumberLabels(4, 16),
           .limits = std::vector<int>(13, 6),
           .key = {9, 4, 13, 9, 7, 16, 9, 6, 15, 9, 7, 16, 9, 4, 13, 9, 6, 15}}) {}

// 9 + 2 = 11 (2 is 1 and 1), 9 + 4 = 13 (1 and 3), 9 + 5 = 14 (1 and 4), each 9 + 1 = 10:
// 1 four times, its limit.
game2::game2()
    : NumberCopyScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = NumberLabels(1, 15),
                        .limits = std::vector<int>(15, 4),
                        .key = {9, 2, 11, 1, 1, 10, 9, 4, 13, 1, 3, 10, 9, 5, 14, 1, 4, 10}}) {}

// 9 + 5, 9 + 2, 9 + 6, 9 + 2, 9 + 6, 9 + 5: 9 six times, its limit.
game3::game3()
    : NumberCopyScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = NumberLabels(1, 15),
                        .limits = std::vector<int>(15, 6),
                        .key = {9, 5, 14, 9, 2, 11, 9, 6, 15, 9, 2, 11, 9, 6, 15, 9, 5, 14}}) {}

// 9 + 2 = 11, 2 is 1 and 1, 9 + 1 = 10; either tile 1 serves either place of 1.
game4::game4()
    : NumberDragScreen({.label = Common::lbGame4, .prev = Common::lbGame3, .check = true},
                       {.labels = {1, 1, 2, 9, 10, 11}, .key = {9, 2, 11, 1, 1, 10}}) {}

// Cards 1-20 (four copies each, at scale 3) and five counters (at scale 1.2): red dots (20),
// ten-frames (2), blue dots, sticks and stars (5 each).
tanmi2::tanmi2()
    : CopyPanelScreen(
          {.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
          {.count = 25,
           .limits = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 20, 2, 5, 5, 5},
           .scales = std::vector<double>{3, 1.2},
           .rotate = 15,
           .labels = TextLabels(1, 20),
           .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson08.baobao");
    RegisterScreen<game1>(registry, "lesson08.game1");
    RegisterScreen<game2>(registry, "lesson08.game2");
    RegisterScreen<game3>(registry, "lesson08.game3");
    RegisterScreen<game4>(registry, "lesson08.game4");
    RegisterScreen<tanmi1>(registry, "lesson08.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson08.tanmi2");
}

}  // namespace lessons::lesson08
