// Lesson 23: equal groups, doubles and halves. One row per screen module: its label, title,
// chain and wired buttons, then the mechanic's data. The keys are ours where the lesson gives
// only their rules; the placeholder art (assets/Volume8/lession23) draws each number as two
// equal rows of dots, so that every "double" and "half" can be counted.
#include "lessons/lesson23/lesson23.h"

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson23/game1.h"
#include "lessons/lesson23/game4.h"

namespace lessons::lesson23 {

using Korvane::Common;

baobao::baobao()
    : CountScreen({.label = Common::lbBaobao, .title = true, .check = true},
                  {.pieces = "btn", .areas = "area", .count = 16, .key = {4, 4, 4, 4}}) {}

qingjing::qingjing() : Screen({.label = Common::lbQingjing, .title = true, .restart = false}) {}

tanmi1::tanmi1()
    : FreeDragScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2},
                     {.count = 18, .scales = {}, .rotate = 90, .resetRotation = true}) {}

// 4 is double 2, 8 double 4, 10 double 5, 12 double 6: every tile once, a 4 in either place.
game2::game2()
    : NumberDrawScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {2, 4, 4, 5, 6, 8, 10, 12}, .key = {4, 2, 8, 4, 10, 5, 12, 6}}) {}

// Half of 4 is 2, half of 6 is 3, 6 is double 3, 4 is double 2.
game3::game3()
    : NumberDragScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = {2, 2, 3, 3}, .key = {2, 3, 3, 2}, .transform = false}) {}

// 8 is double 4, 6 double 3; 5 and 7 are the distractors.
game5::game5()
    : NumberDrawScreen({.label = Common::lbGame5,
                        .prev = Common::lbGame4,
                        .next = Common::lbGame6,
                        .check = true},
                       {.labels = {3, 4, 5, 6, 7, 8}, .key = {8, 4, 6, 3}}) {}

game6::game6()
    : CountScreen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true},
                  {.pieces = "btn", .areas = "area", .count = 16, .key = {4, 4, 4, 4}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson23.baobao");
    RegisterScreen<game1>(registry, "lesson23.game1");
    RegisterScreen<game2>(registry, "lesson23.game2");
    RegisterScreen<game3>(registry, "lesson23.game3");
    RegisterScreen<game4>(registry, "lesson23.game4");
    RegisterScreen<game5>(registry, "lesson23.game5");
    RegisterScreen<game6>(registry, "lesson23.game6");
    RegisterScreen<qingjing>(registry, "lesson23.qingjing");
    RegisterScreen<tanmi1>(registry, "lesson23.tanmi1");
}

}  // namespace lessons::lesson23
