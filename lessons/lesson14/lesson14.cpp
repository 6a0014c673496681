// Lesson 14: addition and subtraction within 20. One row per screen module: its label, title,
// chain and wired buttons, then the mechanic's data. The keys are ours; the placeholder art
// (assets/Volume8/lession14) draws each sentence so that the key is the one answer:
// the two numbers of each baobao pair written above its rows, dot pictures above the addends,
// minuends with their crossed-out subtrahends.
#include "lessons/lesson14/lesson14.h"

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson14/qingjing.h"

namespace lessons::lesson14 {

using Korvane::Common;

tanmi1::tanmi1()
    : ReplayScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2},
                   {.count = 3, .stepSound = true}) {}

// Pairs (12, 5), (14, 3), (9, 2), (8, 4): a + b, then a - b. Every label is used; 12 three
// times and 4 three times, within their limits of 4 and 3.
baobao::baobao()
    : NumberCopyScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {2, 3, 4, 5, 7, 8, 9, 11, 12, 14, 17},
                        .limits = {3, 3, 3, 3, 3, 3, 3, 4, 4, 3, 3},
                        .key = {12, 5, 17, 12, 5, 7,   //
                                14, 3, 17, 14, 3, 11,  //
                                9,  2, 11, 9,  2, 7,   //
                                8,  4, 12, 8,  4, 4}}) {}

// 5 + 12 = 17, 6 + 8 = 14.
game1::game1()
    : NumberDragScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {5, 6, 8, 12, 14, 17}, .key = {5, 12, 17, 6, 8, 14}}) {}

// 16 - 9 = 7, 12 - 8 = 4.
game2::game2()
    : NumberDragScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {4, 7, 8, 9, 12, 16}, .key = {16, 9, 7, 12, 8, 4}}) {}

// 5 + 7 = 12; 13 (the last tile) is the distractor.
game3::game3()
    : NumberDragScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = {5, 7, 12, 13}, .key = {5, 7, 12}}) {}

// 13 - 3 = 10; 11 is the distractor.
game4::game4()
    : NumberDragScreen({.label = Common::lbGame4,
                        .prev = Common::lbGame3,
                        .next = Common::lbGame5,
                        .check = true},
                       {.labels = {3, 10, 11, 13}, .key = {13, 3, 10}}) {}

// 12 - 5 = 7, 18 - 9 = 9 (either 9 in either place); 8 is the distractor.
game5::game5()
    : NumberDragScreen({.label = Common::lbGame5, .prev = Common::lbGame4, .check = true},
                       {.labels = {5, 7, 8, 9, 9, 12, 18}, .key = {12, 5, 7, 18, 9, 9}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson14.baobao");
    RegisterScreen<game1>(registry, "lesson14.game1");
    RegisterScreen<game2>(registry, "lesson14.game2");
    RegisterScreen<game3>(registry, "lesson14.game3");
    RegisterScreen<game4>(registry, "lesson14.game4");
    RegisterScreen<game5>(registry, "lesson14.game5");
    RegisterScreen<qingjing>(registry, "lesson14.qingjing");
    RegisterScreen<tanmi1>(registry, "lesson14.tanmi1");
}

}  // namespace lessons::lesson14
