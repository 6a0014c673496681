// Lesson 5: the numbers to 10 and the whole tens. One row per screen module: its label, title,
// chain and wired buttons, then the mechanic's data. The keys are ours, chosen within the
// constraints of the lesson; the placeholder art (assets/Volume8/lession5) prints each task so
// that the key is its one answer: apples in baskets, numbers on the paint cells, dot pictures
// beside their boxes, counting runs with a gap, bundles of ten.
#include "lessons/lesson05/lesson05.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson05/game6.h"
#include "lessons/lesson05/tanmi1.h"

namespace lessons::lesson05 {

using Korvane::Common;

namespace {

constexpr int kRed = 2;   // colour 0
constexpr int kBlue = 3;  // colour 1

}  // namespace

// Baskets of 6, 9, 5, 7 and 8 apples: the fourth is marked (frame 2), the others stay at 1.
baobao::baobao()
    : SwitchScreen({.label = Common::lbBaobao, .title = true, .check = true},
                   {.defaultFrame = 1, .markFrame = 2, .key = {1, 1, 1, 2, 1}}) {}

// Cells 3, 8, 6, 2, 9, 7: 3 and 2 red, the four others blue.
game1::game1()
    : PaintScreen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
                  {.colours = 2, .key = {kRed, kBlue, kBlue, kRed, kBlue, kBlue}}) {}

// Pictures of 6, 4, 9 and 7 dots; 2, 3, 5 and 8 are spares.
game2::game2()
    : NumberDragScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {2, 3, 4, 5, 6, 7, 8, 9}, .key = {6, 4, 9, 7}}) {}

// Cells 25, 30, 48, 71, 60, 52: the tens 30 and 60 red, the others blue.
game3::game3()
    : PaintScreen({.label = Common::lbGame3,
                   .prev = Common::lbGame2,
                   .next = Common::lbGame4,
                   .check = true},
                  {.colours = 2, .key = {kBlue, kRed, kBlue, kBlue, kRed, kBlue}, .cells = "a"}) {}

// Numbers 6, 8, 10, 9 on the places btn0-btn3; the pieces show 8, 9, 6 and 10 dots.
game4::game4()
    : PlaceScreen({.label = Common::lbGame4,
                   .prev = Common::lbGame3,
                   .next = Common::lbGame5,
                   .check = true},
                  {.pieces = "b", .areas = "btn", .key = {2, 0, 3, 1}}) {}

// 4 _ 6, _ 8 9, 2 3 _.
game5::game5()
    : NumberDragScreen({.label = Common::lbGame5,
                        .prev = Common::lbGame4,
                        .next = Common::lbGame6,
                        .check = true},
                       {.labels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, .key = {5, 7, 4}}) {}

// An apple, a bundle of ten sticks and a star, one copy each.
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 3,
                       .limits = {1, 1, 1},
                       .scales = std::vector<double>{1, 1.5},
                       .rotate = -1,
                       .labels = std::nullopt,
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson05.baobao");
    RegisterScreen<game1>(registry, "lesson05.game1");
    RegisterScreen<game2>(registry, "lesson05.game2");
    RegisterScreen<game3>(registry, "lesson05.game3");
    RegisterScreen<game4>(registry, "lesson05.game4");
    RegisterScreen<game5>(registry, "lesson05.game5");
    RegisterScreen<game6>(registry, "lesson05.game6");
    RegisterScreen<tanmi1>(registry, "lesson05.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson05.tanmi2");
}

}  // namespace lessons::lesson05
