// Lesson 4: the calendar. One row per screen module: its label, title, chain and wired buttons,
// then the mechanic's data. The keys are ours, chosen within the constraints of the lesson; the
// placeholder art (assets/Volume8/lession4) writes each task beside its places so that the key
// is its one answer: the dates spelt out beside their slots, the places named, the order given
// by its first item.
#include "lessons/lesson04/lesson04.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson04/game1.h"
#include "lessons/lesson04/tanmi1.h"

namespace lessons::lesson04 {

using Korvane::Common;

// March 16 Friday, June 12 Tuesday, September 23 Sunday, November 14 Wednesday: month, day and
// weekday character for each date, all in the year whose March the lesson's scene shows.
baobao::baobao()
    : NumberDragScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {3, 6, 9, 11, 12, 14, 16, 23, "二", "三", "五", "日"},
                        .key = {3, 16, "五", 6, 12, "二", 9, 23, "日", 11, 14, "三"}}) {}

// Cards Wednesday, Monday, Thursday, Tuesday onto the places 1st to 4th.
game2::game2()
    : PlaceScreen({.label = Common::lbGame2,
                   .prev = Common::lbGame1,
                   .next = Common::lbGame3,
                   .check = true},
                  {.pieces = "btn", .areas = "a", .key = {1, 3, 0, 2}}) {}

// Snow, flower, leaf, sun; spring, summer, winter: the leaf (b2) is spare.
game3::game3()
    : PlaceScreen({.label = Common::lbGame3,
                   .prev = Common::lbGame2,
                   .next = Common::lbGame4,
                   .check = true},
                  {.pieces = "b", .areas = "btn", .key = {1, 3, 0}, .count = 4}) {}

// Cards April, June, March, May onto the places 1st to 4th.
game4::game4()
    : PlaceScreen({.label = Common::lbGame4,
                   .prev = Common::lbGame3,
                   .next = Common::lbGame5,
                   .check = true},
                  {.pieces = "b", .areas = "btn", .key = {2, 0, 3, 1}}) {}

// July, January, winter, summer: July with summer, January with winter.
game5::game5()
    : LinkScreen({.label = Common::lbGame5,
                  .prev = Common::lbGame4,
                  .next = Common::lbGame6,
                  .check = true},
                 {3, 2, 1, 0}) {}

// January, February, March, April: February (btn1) at the mark frame 1.
game6::game6()
    : ClickScreen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true},
                  {.defaultFrame = 2, .markFrame = 1, .key = {2, 1, 2, 2}}) {}

// A calendar page and a clock to lay out and turn.
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 2,
                       .limits = {1, 1},
                       .scales = std::vector<double>{1, 1},
                       .rotate = 15,
                       .labels = std::nullopt,
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson04.baobao");
    RegisterScreen<game1>(registry, "lesson04.game1");
    RegisterScreen<game2>(registry, "lesson04.game2");
    RegisterScreen<game3>(registry, "lesson04.game3");
    RegisterScreen<game4>(registry, "lesson04.game4");
    RegisterScreen<game5>(registry, "lesson04.game5");
    RegisterScreen<game6>(registry, "lesson04.game6");
    RegisterScreen<tanmi1>(registry, "lesson04.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson04.tanmi2");
}

}  // namespace lessons::lesson04
