// Lesson 10: teen numbers minus 9 by breaking ten. One row per screen module: its label,
// title, chain and wired buttons, then the mechanic's data. The keys are ours, chosen within
// the labels and copy limits; the placeholder art (assets/Volume8/lession10) shows beside each
// sentence the dots of its teen number (a full ten and the ones), so that the key is the one
// answer, and draws the broken ten as "ones" and "10 - 9 =" slots.
#include "lessons/lesson10/lesson10.h"

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson10/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson10 {

using Korvane::Common;

// 16 - 9 = 7, 13 - 9 = 4, 17 - 9 = 8, 15 - 9 = 6: each label once, 9 four times (one spare).
baobao::baobao()
    : NumberCopyScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {4, 6, 7, 8, 9, 13, 15, 16, 17},
                        .limits = {1, 1, 1, 1, 5, 1, 1, 1, 1},
                        .key = {16, 9, 7, 13, 9, 4, 17, 9, 8, 15, 9, 6}}) {}

// 16 - 9 = 7, 11 - 9 = 2, 17 - 9 = 8, each twice.
game1::game1()
    : NumberCopyScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {2, 7, 8, 11, 16, 17, 9},
           .limits = {2, 2, 2, 2, 2, 2, 6},
           .key = {16, 9, 7, 16, 9, 7, 11, 9, 2, 11, 9, 2, 17, 9, 8, 17, 9, 8}}) {}

// 15 - 9 = 6 with 15 broken into 5 and 10, 10 - 9 = 1; then 11 - 9 = 2 (1, 10, 1) and
// 14 - 9 = 5 (4, 10, 1), whose 11, 14 and 9 are printed.
game2::game2()
    : NumberCopyScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {1, 2, 4, 5, 6, 9, 10, 15},
                        .limits = {4, 1, 1, 2, 1, 1, 3, 1},
                        .key = {15, 9, 6, 5, 10, 1, 2, 1, 10, 1, 5, 4, 10, 1}}) {}

// 13 - 9 = 4, 15 - 9 = 6, 12 - 9 = 3, each twice.
game3::game3()
    : NumberCopyScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = {3, 4, 6, 9, 12, 13, 15},
                        .limits = {2, 2, 2, 6, 2, 2, 2},
                        .key = {13, 9, 4, 13, 9, 4, 15, 9, 6, 15, 9, 6, 12, 9, 3, 12, 9, 3}}) {}

// 14 - 9 = 5 (4, 10, 1) and 16 - 9 = 7 (6, 10, 1).
game4::game4()
    : NumberCopyScreen({.label = Common::lbGame4, .prev = Common::lbGame3, .check = true},
                       {.labels = {1, 4, 5, 6, 7, 9, 10, 14, 16},
                        .limits = {2, 2, 2, 2, 2, 2, 2, 2, 2},
                        .key = {14, 9, 5, 4, 10, 1, 16, 9, 7, 6, 10, 1}}) {}

qingjing::qingjing() : Screen({.label = Common::lbQingjing, .title = true, .restart = false}) {}

// Cards 1-20 (four copies each) and six counters: red dots, ten-frames, blue dots, sticks,
// bundles of ten, stars.
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 26,
                       .limits = {4, 4, 4, 4, 4, 4, 4, 4,  4, 4,  4, 4, 4,
                                  4, 4, 4, 4, 4, 4, 4, 20, 2, 20, 5, 5, 5},
                       .scales = std::vector<double>{3, 1.2},
                       .rotate = -1,
                       .labels = TextLabels(1, 20),
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson10.baobao");
    RegisterScreen<game1>(registry, "lesson10.game1");
    RegisterScreen<game2>(registry, "lesson10.game2");
    RegisterScreen<game3>(registry, "lesson10.game3");
    RegisterScreen<game4>(registry, "lesson10.game4");
    RegisterScreen<qingjing>(registry, "lesson10.qingjing");
    RegisterScreen<tanmi1>(registry, "lesson10.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson10.tanmi2");
}

}  // namespace lessons::lesson10
