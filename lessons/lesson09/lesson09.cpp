// Lesson 9: 8, 7 and 6 (and 9) plus a number by making ten. One row per screen module: its
// label, title, chain and wired buttons, then the mechanic's data. The keys are ours, chosen
// within the labels and copy limits; the placeholder art (assets/Volume8/lession9) prints each
// sentence's addends, or draws them as dots (the first addend red, the second blue, in
// ten-frames, so that the blue dots that fill the first frame are the part that makes ten), so
// that the key is the one answer.
#include "lessons/lesson09/lesson09.h"

#include <utility>
#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson09/game5.h"
#include "lessons/lesson09/game6.h"
#include "lessons/lesson09/qingjing.h"
#include "lessons/lesson09/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson09 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

// game4's cells: per row a stretch of colour 1 (frame 3) for the first addend, then colour 0
// (frame 2) for the second: 8 + 6, 7 + 6, 9 + 5 over the rows of 14, 13 and 14 cells.
Key PaintKey() {
    Key key;
    for (const auto& [first, second] : {std::pair{8, 6}, {7, 6}, {9, 5}}) {
        key.insert(key.end(), static_cast<std::size_t>(first), 3);
        key.insert(key.end(), static_cast<std::size_t>(second), 2);
    }
    return key;
}

// The panel's limits: cards 4 each, counters 30, ten-frames 2, twenty pictures 1 each, sticks
// and bundles 5 each.
std::vector<int> PanelLimits() {
    std::vector<int> limits(20, 4);
    limits.push_back(30);
    limits.push_back(2);
    limits.insert(limits.end(), 20, 1);
    limits.push_back(5);
    limits.push_back(5);
    return limits;
}

}  // namespace

// 9 + 4 = 13, 8 + 5 = 13, 7 + 4 = 11, 6 + 9 = 15: 13 twice, its limit; 11 and 15 once.
baobao::baobao()
    : NumberCopyScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16},
                        .limits = {3, 3, 3, 3, 3, 3, 1, 1, 2, 1, 1, 1},
                        .key = {9, 4, 13, 8, 5, 13, 7, 4, 11, 6, 9, 15}}) {}

// a + b = sum, then b split into the part that makes ten with a and the rest, and 10:
// 8 + 5 (2, 3), 8 + 6 (2, 4), 7 + 5 (3, 2), 7 + 8 (3, 5), 6 + 7 (4, 3). 10 five times.
game1::game1()
    : NumberCopyScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = NumberLabels(1, 15),
           .limits = std::vector<int>(15, 5),
           .key = {8, 5, 13, 2, 3, 10, 8, 6, 14, 2, 4, 10, 7, 5, 12,
                   3, 2, 10, 7, 8, 15, 3, 5, 10, 6, 7, 13, 4, 3, 10}}) {}

// 9 + 2, 8 + 4, 7 + 6, 9 + 5, 8 + 7, 6 + 5, 9 + 9, 7 + 3, 6 + 3, 8 + 8, 7 + 7, 9 + 3.
game2::game2()
    : NumberCopyScreen({.label = Common::lbGame2,
                        .prev = Common::lbGame1,
                        .next = Common::lbGame3,
                        .check = true},
                       {.labels = NumberLabels(9, 18),
                        .limits = std::vector<int>(10, 2),
                        .key = {11, 12, 13, 14, 15, 11, 18, 10, 9, 16, 14, 12}}) {}

// 6 + 6 = 12, 7 + 5 = 12, 9 + 4 = 13, each twice: 6 and 12 four times, their limit.
game3::game3()
    : NumberCopyScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = NumberLabels(4, 13),
                        .limits = std::vector<int>(10, 4),
                        .key = {6, 6, 12, 6, 6, 12, 7, 5, 12, 7, 5, 12, 9, 4, 13, 9, 4, 13}}) {}

// The rows' sums 14, 13, 14 (15 is the distractor), painted as 8 + 6, 7 + 6 and 9 + 5.
game4::game4()
    : NumberPaintScreen({.label = Common::lbGame4,
                         .prev = Common::lbGame3,
                         .next = Common::lbGame5,
                         .check = true},
                        {.labels = {13, 14, 14, 15},
                         .key = {14, 13, 14},
                         .cells = "pa",
                         .colours = 2,
                         .paint = PaintKey(),
                         .swatches = "btnC"}) {}

tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 44,
                       .limits = PanelLimits(),
                       .scales = std::vector<double>{1, 1},
                       .rotate = 15,
                       .labels = TextLabels(1, 20),
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson09.baobao");
    RegisterScreen<game1>(registry, "lesson09.game1");
    RegisterScreen<game2>(registry, "lesson09.game2");
    RegisterScreen<game3>(registry, "lesson09.game3");
    RegisterScreen<game4>(registry, "lesson09.game4");
    RegisterScreen<game5>(registry, "lesson09.game5");
    RegisterScreen<game6>(registry, "lesson09.game6");
    RegisterScreen<qingjing>(registry, "lesson09.qingjing");
    RegisterScreen<tanmi1>(registry, "lesson09.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson09.tanmi2");
}

}  // namespace lessons::lesson09
