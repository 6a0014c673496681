// Lesson 20: repeated addition. One row per screen module: its label, title, chain and wired
// buttons, then the mechanic's data. The keys are ours, within the labels and copy limits; the
// placeholder art (assets/Volume8/lession20) draws the groups of dots above each row of slots,
// so that each sentence of equal addends and its sum has one reading.
#include "lessons/lesson20/lesson20.h"

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson20/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson20 {

using Korvane::Common;

// Ones in the first row, twos in the second; 11 (the last tile) is the distractor.
baobao::baobao()
    : NumberDragScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 5, 10, 11},
                        .key = {1, 1, 1, 1, 1, 5, 2, 2, 2, 2, 2, 10}}) {}

// Cards 1-20 (five copies each) and five counters (twenty each), every copy at scale 1.
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 25,
                       .limits = {5, 5, 5, 5, 5, 5, 5, 5,  5,  5,  5,  5, 5,
                                  5, 5, 5, 5, 5, 5, 5, 20, 20, 20, 20, 20},
                       .scales = std::vector<double>{1, 1},
                       .rotate = -1,
                       .labels = TextLabels(1, 20),
                       .setTop = false}) {}

// 6, 7, 13 and 14 are not needed.
game1::game1()
    : NumberCopyScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {5, 6, 7, 13, 14, 15}, .limits = {3, 3, 3, 3, 3, 3}, .key = {5, 5, 5, 15}}) {}

// Places btn0..btn3 read 3 + 3, 4 + 4 + 4, 2 + 2 + 2 + 2, 5 + 5; cards b0..b3 show 8, 12, 10, 6.
game2::game2()
    : PlaceScreen({.label = Common::lbGame2,
                   .prev = Common::lbGame1,
                   .next = Common::lbGame3,
                   .check = true},
                  {.pieces = "b", .areas = "btn", .key = {3, 1, 0, 2}}) {}

// 3 four times (its limit), 10 never.
game3::game3()
    : NumberCopyScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = {1, 2, 3, 6, 9, 10},
                        .limits = {3, 3, 4, 1, 1, 1},
                        .key = {1, 1, 1, 3, 2, 2, 2, 6, 3, 3, 3, 9}}) {}

game4::game4()
    : NumberCopyScreen(
          {.label = Common::lbGame4,
           .prev = Common::lbGame3,
           .next = Common::lbGame5,
           .check = true},
          {.labels = {3, 5, 9, 15}, .limits = {3, 3, 1, 1}, .key = {3, 3, 3, 9, 5, 5, 5, 15}}) {}

// Sentences 2 + 2 + 2, 4 + 4, 3 + 3 + 3 (btn0..btn2) and sums 6, 8, 9 (btn3..btn5).
game5::game5()
    : LinkScreen({.label = Common::lbGame5,
                  .prev = Common::lbGame4,
                  .next = Common::lbGame6,
                  .check = true},
                 {3, 4, 5, 0, 1, 2}) {}

game6::game6()
    : NumberCopyScreen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true},
                       {.labels = {2, 5, 8, 10, 20, 40},
                        .limits = {4, 4, 1, 5, 1, 1},
                        .key = {2, 2, 2, 2, 8, 5, 5, 5, 5, 20, 10, 10, 10, 10, 40}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson20.baobao");
    RegisterScreen<game1>(registry, "lesson20.game1");
    RegisterScreen<game2>(registry, "lesson20.game2");
    RegisterScreen<game3>(registry, "lesson20.game3");
    RegisterScreen<game4>(registry, "lesson20.game4");
    RegisterScreen<game5>(registry, "lesson20.game5");
    RegisterScreen<game6>(registry, "lesson20.game6");
    RegisterScreen<tanmi1>(registry, "lesson20.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson20.tanmi2");
}

}  // namespace lessons::lesson20
