// Lesson 25: the number in the middle, and pairs. One row per screen module: its label, title,
// chain and wired buttons, then the mechanic's data. Where the keys leave a choice, the
// placeholder art (assets/Volume8/lession25) draws the task so that the key is the one answer:
// matching colours for the pairs, numbers beside dot cards, numbers to mark between two others.
#include "lessons/lesson25/lesson25.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson25/game4a.h"
#include "lessons/lesson25/game5.h"
#include "lessons/lesson25/tanmi1.h"

namespace lessons::lesson25 {

using Korvane::Common;

namespace {

// "11 12 13", "7 8 9" and "18 19 20" are in order; "3 5 4" and "15 14 17" are not.
const SwitchScreen::Game kOrderCards = {.defaultFrame = 1, .markFrame = 2, .key = {2, 1, 2, 1, 2}};

// Numbers between 10 and 15 (game7: 8 11 16 12 9 14 13 17) or between 3 and 8 (game8:
// 2 5 9 6 1 4 7 8): items 1, 3, 5 and 6 marked (frame 1), the others at the default frame 2.
const ClickScreen::Game kBetween = {
    .defaultFrame = 2, .markFrame = 1, .key = {2, 1, 2, 1, 2, 1, 1, 2}};

// The tiles 3, 4, 5 under "3 _ 5": 4 in the middle.
const NumberDragScreen::Game kMiddleOfFive = {.labels = {3, 4, 5}, .key = {4}};

}  // namespace

baobao::baobao()
    : SwitchScreen({.label = Common::lbBaobao, .title = true, .check = true}, kOrderCards) {}

// Mittens, socks, shoes, gloves, cups and saucers, stars, hearts; each copy at scale 1.2.
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 13,
                       .limits = {2, 4, 2, 1, 2, 2, 1, 1, 1, 2, 3, 3, 3},
                       .scales = std::vector<double>{1, 1.2},
                       .rotate = 45,
                       .labels = std::nullopt,
                       .setTop = false}) {}

// "11 _ 13": the right tile 12 comes first.
game1::game1()
    : NumberDragScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {12, 11, 13}, .key = {12}}) {}

game2::game2()
    : NumberDragScreen({.label = Common::lbGame2,
                        .title = true,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       kMiddleOfFive) {}

game1a::game1a()
    : NumberDragScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          kMiddleOfFive) {}

// Top row red, blue, green (points 0, 2, 4); bottom row blue, green, red (3, 5, 1).
game3::game3()
    : GatedLinkScreen({.label = Common::lbGame3,
                       .prev = Common::lbGame2,
                       .next = Common::lbGame4,
                       .check = true},
                      {1, 0, 3, 2, 5, 4}) {}

// Numbers 4, 2, 5, 3 (points 0-3) and dot cards of 2, 3, 4, 5 (points 4-7).
game4::game4()
    : GatedLinkScreen({.label = Common::lbGame4,
                       .prev = Common::lbGame3,
                       .next = Common::lbGame5,
                       .check = true},
                      {6, 4, 7, 5, 1, 3, 0, 2}) {}

// Four pairs of shoes: top row points 0, 2, 4, 6; bottom row 3, 7, 1, 5.
game6::game6()
    : GatedLinkScreen({.label = Common::lbGame6,
                       .prev = Common::lbGame5,
                       .next = Common::lbGame7,
                       .check = true},
                      {1, 0, 3, 2, 5, 4, 7, 6}) {}

game7::game7()
    : ClickScreen({.label = Common::lbGame7, .prev = Common::lbGame6, .check = true}, kBetween) {}

game8::game8()
    : ClickScreen({.label = Common::lbGame8, .prev = Common::lbGame7, .check = true}, kBetween) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson25.baobao");
    RegisterScreen<tanmi1>(registry, "lesson25.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson25.tanmi2");
    RegisterScreen<game1>(registry, "lesson25.game1");
    RegisterScreen<game2>(registry, "lesson25.game2");
    RegisterScreen<game3>(registry, "lesson25.game3");
    RegisterScreen<game4>(registry, "lesson25.game4");
    RegisterScreen<game5>(registry, "lesson25.game5");
    RegisterScreen<game6>(registry, "lesson25.game6");
    RegisterScreen<game7>(registry, "lesson25.game7");
    RegisterScreen<game1a>(registry, "lesson25.game1a");
    RegisterScreen<game4a>(registry, "lesson25.game4a");
    RegisterScreen<game8>(registry, "lesson25.game8");
}

}  // namespace lessons::lesson25
