// Lesson 26: order and position. One row per screen module: its label, title, chain and wired
// buttons, then the mechanic's data. The keys are ours; the placeholder art
// (assets/Volume8/lession26) shows each task so that the key is the one answer: dot cards above
// the baobao boxes, a colour sample beside every picture to paint, the shadows of the six
// game4 pictures on their grid cells, the outline of each game5 picture on its place.
#include "lessons/lesson26/lesson26.h"

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson26/game5.h"
#include "lessons/lesson26/qingjing.h"

namespace lessons::lesson26 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

// Cell (row, column) of the 11 x 3 grid is btn<11 * row + column>.
constexpr int kCells = 33;

// Picture k stands on cell kGridCells[k].
constexpr int kGridCells[] = {2, 8, 12, 19, 25, 31};

Key GridKey() {
    Key key(kCells, -1);
    for (int k = 0; k < 6; ++k) {
        key[static_cast<std::size_t>(kGridCells[k])] = k;
    }
    return key;
}

}  // namespace

// Dot cards of 3, 1, 5, 2, 4 above the five boxes.
baobao::baobao()
    : NumberDragScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {1, 2, 3, 4, 5}, .key = {3, 1, 5, 2, 4}}) {}

tanmi1::tanmi1()
    : Screen(
          {.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2, .restart = false}) {}

// Nine colours (colour k: frame k + 2). Apple red (1), sun yellow (3), fish blue (5).
game1::game1()
    : PaintScreen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
                  {.colours = 9, .key = {3, 5, 7}, .cells = "b"}) {}

// Only the first picture answers the question; frame 2 is unmarked, frame 1 marked.
game2::game2()
    : ClickScreen({.label = Common::lbGame2,
                   .prev = Common::lbGame1,
                   .next = Common::lbGame3,
                   .check = true},
                  {.defaultFrame = 2, .markFrame = 1, .key = {1, 2, 2, 2, 2, 2, 2, 2}}) {}

// Grapes purple (6), carrot orange (2), leaf green (4).
game3::game3()
    : PaintScreen({.label = Common::lbGame3,
                   .prev = Common::lbGame2,
                   .next = Common::lbGame4,
                   .check = true},
                  {.colours = 9, .key = {8, 4, 6}, .cells = "b"}) {}

// The pieces b0..b5 onto the cells btn0..btn32; 27 cells stay empty (skip entries).
game4::game4()
    : PlaceScreen({.label = Common::lbGame4,
                   .prev = Common::lbGame3,
                   .next = Common::lbGame5,
                   .check = true},
                  {.pieces = "b", .areas = "btn", .key = GridKey(), .count = 6}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson26.baobao");
    RegisterScreen<qingjing>(registry, "lesson26.qingjing");
    RegisterScreen<tanmi1>(registry, "lesson26.tanmi1");
    RegisterScreen<game1>(registry, "lesson26.game1");
    RegisterScreen<game2>(registry, "lesson26.game2");
    RegisterScreen<game3>(registry, "lesson26.game3");
    RegisterScreen<game4>(registry, "lesson26.game4");
    RegisterScreen<game5>(registry, "lesson26.game5");
}

}  // namespace lessons::lesson26
