// Lesson 19: counting and places in a row. One row per screen module: its label, title, chain
// and wired buttons, then the mechanic's data. The keys are ours; the placeholder art
// (assets/Volume8/lession19) draws each task so that the key is the one answer: the places'
// ordinals, the numbers under the items of a row, and what each count box asks.
#include "lessons/lesson19/lesson19.h"

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson19/game5.h"
#include "lessons/lesson19/game6.h"
#include "lessons/lesson19/tanmi1.h"

namespace lessons::lesson19 {

using Korvane::Common;

// Pieces a1..a4 are circle, square, triangle, star (mc1..mc4); the places b1..b3 hold the
// circle, triangle and star (mc1, mc3, mc4).
baobao::baobao()
    : MatchDragScreen({.label = Common::lbBaobao, .title = true, .check = true},
                      {.pieces = 4, .targets = 3}) {}

// Medals b0 "3", b1 "1", b2 "2"; places btn0..btn2 are 1st, 2nd, 3rd.
game1::game1()
    : PlaceScreen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
                  {.pieces = "b", .areas = "btn", .key = {1, 2, 0}}) {}

// The first six of seventeen marked.
game2::game2()
    : ClickScreen({.label = Common::lbGame2,
                   .prev = Common::lbGame1,
                   .next = Common::lbGame3,
                   .check = true},
                  {.defaultFrame = 2,
                   .markFrame = 1,
                   .key = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}}) {}

// Cards b0..b4 show 1 to 5; places btn0..btn3 are 3rd, 1st, 4th, 2nd.
game3::game3()
    : PlaceScreen({.label = Common::lbGame3,
                   .prev = Common::lbGame2,
                   .next = Common::lbGame4,
                   .check = true},
                  {.pieces = "b", .areas = "btn", .key = {2, 0, 3, 1}, .count = 5}) {}

// Numerals 4, 8, 5 on btn0, btn1, btn3; dot cards 4, 8, 5 on btn2, btn4, btn5.
game4::game4()
    : LinkScreen({.label = Common::lbGame4,
                  .prev = Common::lbGame3,
                  .next = Common::lbGame5,
                  .check = true},
                 {2, 4, 0, 5, 1, 3}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson19.baobao");
    RegisterScreen<game1>(registry, "lesson19.game1");
    RegisterScreen<game2>(registry, "lesson19.game2");
    RegisterScreen<game3>(registry, "lesson19.game3");
    RegisterScreen<game4>(registry, "lesson19.game4");
    RegisterScreen<game5>(registry, "lesson19.game5");
    RegisterScreen<game6>(registry, "lesson19.game6");
    RegisterScreen<tanmi1>(registry, "lesson19.tanmi1");
}

}  // namespace lessons::lesson19
