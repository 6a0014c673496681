// Lesson 18: the numbers 1 to 9. One row per screen module: its label, title, chain and wired
// buttons, then the mechanic's data. The keys are ours; the placeholder art
// (assets/Volume8/lession18) draws each task so that the key is the one answer: dot pictures
// above the number boxes, numerals beside dice faces, and each grid row's length and colour at
// its left.
#include "lessons/lesson18/lesson18.h"

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson18/game1.h"
#include "lessons/lesson18/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson18 {

using Korvane::Common;
using Korvane::Games::Key;

baobao::baobao()
    : MatchDragScreen({.label = Common::lbBaobao, .title = true, .check = true},
                      {.pieces = 5, .targets = 5}) {}

// Cards 0-9 (three copies each), ten-frames (11), counters and sticks (20 each).
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 13,
                       .limits = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 11, 20, 20},
                       .scales = std::vector<double>{3, 2},
                       .rotate = -1,
                       .labels = TextLabels(0, 9),
                       .setTop = false}) {}

// Numerals 2, 8, 6 (btn0..btn2) and dice faces 8, 6, 2 (btn3..btn5): 0-5, 1-3, 2-4.
game2::game2()
    : LinkScreen({.label = Common::lbGame2,
                  .prev = Common::lbGame1,
                  .next = Common::lbGame3,
                  .check = true},
                 {5, 3, 4, 1, 2, 0}) {}

// The six pictures hold 4, 1, 7, 3, 6 and 5 things.
game3::game3()
    : NumberDragScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = {1, 3, 4, 5, 6, 7}, .key = {4, 1, 7, 3, 6, 5}}) {}

// Baskets of 5, 7 and 9 apples: "Mark the basket with 7" marks btn1.
game4::game4()
    : ClickScreen({.label = Common::lbGame4,
                   .prev = Common::lbGame3,
                   .next = Common::lbGame5,
                   .check = true},
                  {.defaultFrame = 2, .markFrame = 1, .key = {2, 1, 2}}) {}

// Six rows of 2, 9, 1, 7, 3 and 4 stars.
game5::game5()
    : NumberDragScreen({.label = Common::lbGame5,
                        .prev = Common::lbGame4,
                        .next = Common::lbGame6,
                        .check = true},
                       {.labels = {1, 2, 3, 4, 7, 9}, .key = {2, 9, 1, 7, 3, 4}}) {}

Key Game6Key() {
    Key key;
    for (int row = 0; row < 10; ++row) {
        for (int cell = 0; cell < 10; ++cell) {
            key.emplace_back(cell < kGame6Runs[row] ? kGame6Colours[row] + 2 : 1);
        }
    }
    return key;
}

game6::game6()
    : PaintScreen({.label = Common::lbGame6, .prev = Common::lbGame5, .check = true},
                  {.colours = 3, .key = Game6Key()}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson18.baobao");
    RegisterScreen<game1>(registry, "lesson18.game1");
    RegisterScreen<game2>(registry, "lesson18.game2");
    RegisterScreen<game3>(registry, "lesson18.game3");
    RegisterScreen<game4>(registry, "lesson18.game4");
    RegisterScreen<game5>(registry, "lesson18.game5");
    RegisterScreen<game6>(registry, "lesson18.game6");
    RegisterScreen<tanmi1>(registry, "lesson18.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson18.tanmi2");
}

}  // namespace lessons::lesson18
