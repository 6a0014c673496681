// Lesson 7: wholes and parts within 20. One row per screen module: its label, title, chain and
// wired buttons, then the mechanic's data; game1 has its own file. The keys are ours: the
// placeholder art (assets/Volume8/lession7) writes beside each box the whole and the part it
// has, or the two parts of the whole it asks for, so that the key is the one answer.
#include "lessons/lesson07/lesson07.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson07/game1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson07 {

using Korvane::Common;

// No target areas: the empty key. The check button is placed but not wired.
baobao::baobao()
    : NumberCopyScreen(
          {.label = Common::lbBaobao, .title = true},
          {.labels = NumberLabels(1, 15), .limits = std::vector<int>(15, 14), .key = {}}) {}

tanmi1::tanmi1()
    : FreeDragScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2},
                     {.count = 18, .rotate = 90, .resetRotation = false}) {}

tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 26,
                       .limits = {3, 3, 3, 3, 3, 3, 3, 3,  3,  3,  3,  3, 3,
                                  3, 3, 3, 3, 3, 3, 3, 20, 20, 20, 20, 5, 5},
                       .scales = std::vector<double>{2, 1},
                       .rotate = -1,
                       .labels = TextLabels(1, 20),
                       .setTop = false}) {}

// 10 and 5, 10 and 1, 10 and 8, 10 and 5, 10 and 4.
game2::game2()
    : NumberDragScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {11, 14, 15, 15, 18}, .key = {15, 11, 18, 15, 14}}) {}

// 12 is 4 and _ (8), 10 is 4 and _ (6), 13 is 3 and _ (10), 9 is 4 and _ (5), 11 is 5 and _ (6),
// 15 is 6 and _ (9).
game3::game3()
    : NumberDragScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = {5, 6, 6, 8, 9, 10}, .key = {8, 6, 10, 5, 6, 9}}) {}

// Card i shows a sum; place j its whole: place 0 takes card 2, place 1 card 5, and so on.
game4::game4()
    : PlaceScreen({.label = Common::lbGame4,
                   .prev = Common::lbGame3,
                   .next = Common::lbGame5,
                   .check = true},
                  {.pieces = "b", .areas = "btn", .key = {2, 5, 0, 4, 1, 3}}) {}

// Twenty-seven wholes of two parts each: 9 to 17, three times each, so the limit of four leaves
// spares and 1 to 8 and 18 are never needed.
game5::game5()
    : NumberCopyScreen({.label = Common::lbGame5,
                        .prev = Common::lbGame4,
                        .next = Common::lbGame6,
                        .check = true},
                       {.labels = NumberLabels(1, 18),
                        .limits = std::vector<int>(18, 4),
                        .key = {12, 15, 9,  17, 11, 14, 10, 16, 13, 14, 10, 16, 9, 13,
                                17, 12, 11, 15, 11, 17, 13, 15, 10, 12, 16, 9,  14}}) {}

// 10 is 4 and _ (6), 18 is 4 and _ (14), 9 is 8 and _ (1), 17 is 7 and _ (10), 5 is 2 and _ (3),
// 16 is 9 and _ (7).
game6::game6()
    : NumberDragScreen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true},
                       {.labels = {1, 3, 6, 7, 10, 14}, .key = {6, 14, 1, 10, 3, 7}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson07.baobao");
    RegisterScreen<tanmi1>(registry, "lesson07.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson07.tanmi2");
    RegisterScreen<game1>(registry, "lesson07.game1");
    RegisterScreen<game2>(registry, "lesson07.game2");
    RegisterScreen<game3>(registry, "lesson07.game3");
    RegisterScreen<game4>(registry, "lesson07.game4");
    RegisterScreen<game5>(registry, "lesson07.game5");
    RegisterScreen<game6>(registry, "lesson07.game6");
}

}  // namespace lessons::lesson07
