// Lesson 11: a teen number minus a one-digit number by breaking ten. One row per screen
// module: its label, title, chain and wired buttons, then the mechanic's data. The keys are
// ours, chosen within the labels and copy limits; the placeholder art (assets/Volume8/lession11)
// draws each teen number as dots (a full ten and the ones) with the number taken away crossed
// out of the ten, and prints the numbers between which game2's signs go, so that the key is the
// one answer.
#include "lessons/lesson11/lesson11.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson11/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson11 {

using Korvane::Common;
using Korvane::Games::Key;

namespace {

// game4's cells: per row what is left in colour 0 (frame 2), then what is taken away in
// colour 1 (frame 3): 13 - 5 = 8 over the first row, whose last cell (13) stays blank,
// 14 - 7 = 7 and 11 - 5 = 6.
Key PaintKey() {
    Key key;
    const auto stretch = [&key](int count, int frame) {
        key.insert(key.end(), static_cast<std::size_t>(count), frame);
    };
    stretch(8, 2);
    stretch(5, 3);
    stretch(1, 1);
    stretch(7, 2);
    stretch(7, 3);
    stretch(6, 2);
    stretch(5, 3);
    return key;
}

// The panel's limits: cards 4 each, counters 30, ten-frames 2, twenty pictures 1 each, then
// sticks, bundles and stars 5 each.
std::vector<int> PanelLimits() {
    std::vector<int> limits(20, 4);
    limits.push_back(30);
    limits.push_back(2);
    limits.insert(limits.end(), 20, 1);
    limits.insert(limits.end(), 3, 5);
    return limits;
}

}  // namespace

// 13 - 4 = 9, 13 - 6 = 7, 13 - 8 = 5, 13 - 3 = 10: every label once, 13 four times.
baobao::baobao()
    : NumberCopyScreen({.label = Common::lbBaobao, .title = true, .check = true},
                       {.labels = {3, 4, 5, 6, 7, 8, 9, 10, 13},
                        .limits = {1, 1, 1, 1, 1, 1, 1, 1, 4},
                        .key = {13, 4, 9, 13, 6, 7, 13, 8, 5, 13, 3, 10}}) {}

// t - d = _, then t's ones, 10 and 10 - d: 13 - 4 (3, 10, 6), 16 - 7 (6, 10, 3),
// 17 - 8 (7, 10, 2). 9 and 10 three times each, their limit.
game1::game1()
    : NumberCopyScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = {2, 3, 4, 6, 7, 8, 9, 10, 13, 16, 17},
           .limits = std::vector<int>(11, 3),
           .key = {13, 4, 9, 3, 10, 6, 16, 7, 9, 6, 10, 3, 17, 8, 9, 7, 10, 2}}) {}

// 13 - 4 = 9, 10 + 3 = 13, 15 - 7 = 8, 12 - 8 = 4, 6 + 5 = 11, 17 - 9 = 8.
game2::game2()
    : NumberCopyScreen(
          {.label = Common::lbGame2,
           .prev = Common::lbGame1,
           .next = Common::lbGame3,
           .check = true},
          {.labels = {"+", "-"}, .limits = {2, 4}, .key = {"-", "+", "-", "-", "+", "-"}}) {}

// 11 - 3 (1, 10, 7) and 15 - 6 (5, 10, 4): every label once, 10 twice.
game3::game3()
    : NumberCopyScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15},
                        .limits = std::vector<int>(11, 2),
                        .key = {11, 3, 8, 1, 10, 7, 15, 6, 9, 5, 10, 4}}) {}

// The differences 8, 7, 6 of the painted rows; the tiles stand as 7, 6, 8.
game4::game4()
    : NumberPaintScreen({.label = Common::lbGame4,
                         .prev = Common::lbGame3,
                         .next = Common::lbGame5,
                         .check = true},
                        {.labels = {7, 6, 8},
                         .key = {8, 7, 6},
                         .cells = "pa",
                         .colours = 2,
                         .paint = PaintKey(),
                         .swatches = "btnC"}) {}

// 12 - 3 = 9: the first the sum of the other two; 6 is the distractor.
game5::game5()
    : NumberDragScreen({.label = Common::lbGame5,
                        .prev = Common::lbGame4,
                        .next = Common::lbGame6,
                        .check = true},
                       {.labels = {3, 6, 9, 12}, .key = {12, 3, 9}}) {}

// 16 - 9 = 7: the tiles stand as 7, 9.
game6::game6()
    : NumberDragScreen({.label = Common::lbGame6,
                        .prev = Common::lbGame5,
                        .next = Common::lbGame7,
                        .check = true},
                       {.labels = {7, 9}, .key = {9, 7}}) {}

// Point i (upper row) with point i + 4 (lower row), both ways.
game7::game7()
    : LinkScreen({.label = Common::lbGame7, .prev = Common::lbGame6, .check = true},
                 {4, 5, 6, 7, 0, 1, 2, 3}) {}

tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 45,
                       .limits = PanelLimits(),
                       .scales = std::vector<double>{1, 1},
                       .rotate = 15,
                       .labels = TextLabels(1, 20),
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson11.baobao");
    RegisterScreen<game1>(registry, "lesson11.game1");
    RegisterScreen<game2>(registry, "lesson11.game2");
    RegisterScreen<game3>(registry, "lesson11.game3");
    RegisterScreen<game4>(registry, "lesson11.game4");
    RegisterScreen<game5>(registry, "lesson11.game5");
    RegisterScreen<game6>(registry, "lesson11.game6");
    RegisterScreen<game7>(registry, "lesson11.game7");
    RegisterScreen<tanmi1>(registry, "lesson11.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson11.tanmi2");
}

}  // namespace lessons::lesson11
