// Lesson 3: placing and marking. One row per screen module: its label, title, chain and wired
// buttons, then the mechanic's data. The keys are ours, chosen within the constraints of the
// lesson; the placeholder art (assets/Volume8/lession3) draws each place so that the key is the
// one answer: shapes and their outlines, animals and their homes, dots over the order of 1 to
// 3, balls of three sizes, the day and night skies, a key and its lock, a star among shapes.
#include "lessons/lesson03/lesson03.h"

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson03/game4.h"
#include "lessons/lesson03/tanmi1.h"
#include "lessons/lesson03/tanmi2.h"

namespace lessons::lesson03 {

using Korvane::Common;

// The round lid (btn0) onto the round box (area0); the square and triangle boxes are skipped.
baobao::baobao()
    : PlaceScreen({.label = Common::lbBaobao, .title = true, .check = true},
                  {.pieces = "btn", .areas = "area", .key = {0, -1, -1}, .count = 1}) {}

// Fish, dog, bird, cat; nest, pond, kennel, basket: the bird (btn2) in the nest (area0).
game1::game1()
    : PlaceScreen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
                  {.pieces = "btn", .areas = "area", .key = {2, -1, -1, -1}}) {}

game2::game2()
    : NumberDragScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = {2, 3, 1}, .key = {1, 2, 3}}) {}

// Small, middle and big balls: the big one (btn2) at the mark frame 1.
game3::game3()
    : SwitchScreen({.label = Common::lbGame3,
                    .prev = Common::lbGame2,
                    .next = Common::lbGame4,
                    .check = true},
                   {.defaultFrame = 2, .markFrame = 1, .key = {2, 2, 1}}) {}

// Key, sock, spoon; drawer, cup, lock: the key (btn0) in the lock (area2).
game5::game5()
    : PlaceScreen({.label = Common::lbGame5,
                   .prev = Common::lbGame4,
                   .next = Common::lbGame6,
                   .check = true},
                  {.pieces = "btn", .areas = "area", .key = {-1, -1, 0}}) {}

// Star, circle, square, triangle: the star in any colour, the others blank.
game6::game6()
    : PaintScreen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true},
                  {.colours = 4, .key = {-2, 1, 1, 1}, .cells = "a", .anyColour = true}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson03.baobao");
    RegisterScreen<game1>(registry, "lesson03.game1");
    RegisterScreen<game2>(registry, "lesson03.game2");
    RegisterScreen<game3>(registry, "lesson03.game3");
    RegisterScreen<game4>(registry, "lesson03.game4");
    RegisterScreen<game5>(registry, "lesson03.game5");
    RegisterScreen<game6>(registry, "lesson03.game6");
    RegisterScreen<tanmi1>(registry, "lesson03.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson03.tanmi2");
}

}  // namespace lessons::lesson03
