// Lesson 24: number tiles, some of them spare. One row per screen module: its label, title,
// chain and wired buttons, then the mechanic's data. The keys are ours; the placeholder art
// (assets/Volume8/lession24) puts a picture of dots above every target area, so that each area
// has one number: the count of its dots.
#include "lessons/lesson24/lesson24.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson24/baobao.h"

namespace lessons::lesson24 {

using Korvane::Common;

// Each shape on its own outline.
tanmi1::tanmi1()
    : PlaceScreen(
          {.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2, .check = true},
          {.pieces = "btn", .areas = "area", .key = {0, 1, 2, 3, 4}}) {}

// Pictures of 1, 3, 4, 2, 1, 3.
game1::game1()
    : NumberDragScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {1, 1, 2, 3, 3, 4}, .key = {1, 3, 4, 2, 1, 3}}) {}

// Pictures of 5, 4, 6, 5, 8, 4, 5.
game2::game2()
    : NumberDragScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {3, 4, 4, 4, 5, 5, 5, 5, 6, 8}, .key = {5, 4, 6, 5, 8, 4, 5}}) {}

// Sixteen plates, ten of them empty; every plate gets a copy of its digit.
game3::game3()
    : NumberCopyScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0},
                        .limits = std::vector<int>(10, 16),
                        .key = {0, 2, 0, 0, 1, 0, 3, 0, 0, 4, 0, 0, 1, 0, 0, 2}}) {}

// Pictures of 7, 3, 8, 4.
game4::game4()
    : NumberDragScreen({.label = Common::lbGame4,
                        .prev = Common::lbGame3,
                        .next = Common::lbGame5,
                        .check = true},
                       {.labels = {3, 4, 7, 8}, .key = {7, 3, 8, 4}}) {}

// Pictures of 5, 3, 8, 3, 6.
game5::game5()
    : NumberDragScreen({.label = Common::lbGame5,
                        .prev = Common::lbGame4,
                        .next = Common::lbGame6,
                        .check = true},
                       {.labels = {3, 3, 5, 6, 8}, .key = {5, 3, 8, 3, 6}}) {}

// Pictures of 7, 14, 3.
game6::game6()
    : NumberDragScreen({.label = Common::lbGame6,
                        .prev = Common::lbGame5,
                        .next = Common::lbGame7,
                        .check = true},
                       {.labels = {3, 7, 9, 14}, .key = {7, 14, 3}}) {}

// Pictures of 7 and 5.
game7::game7()
    : NumberDragScreen({.label = Common::lbGame7, .prev = Common::lbGame6, .check = true},
                       {.labels = {4, 5, 7, 8}, .key = {7, 5}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson24.baobao");
    RegisterScreen<tanmi1>(registry, "lesson24.tanmi1");
    RegisterScreen<game1>(registry, "lesson24.game1");
    RegisterScreen<game2>(registry, "lesson24.game2");
    RegisterScreen<game3>(registry, "lesson24.game3");
    RegisterScreen<game4>(registry, "lesson24.game4");
    RegisterScreen<game5>(registry, "lesson24.game5");
    RegisterScreen<game6>(registry, "lesson24.game6");
    RegisterScreen<game7>(registry, "lesson24.game7");
}

}  // namespace lessons::lesson24
