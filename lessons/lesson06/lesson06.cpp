// Lesson 6: comparing numbers within 20. One row per screen module: its label, title, chain
// and wired buttons, then the mechanic's data; baobao, game1, game5 and game6 have their own
// files. The keys are ours: the placeholder art (assets/Volume8/lession6) shows
// each card's dots beside the number of its place, and every missing number between two
// others ("6 < _ < 8"), so that the key is the one answer.
#include "lessons/lesson06/lesson06.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson06/baobao.h"
#include "lessons/lesson06/game1.h"
#include "lessons/lesson06/game5.h"
#include "lessons/lesson06/game6.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson06 {

using Korvane::Common;

namespace {

// The panel's labels: "1" to "10", then the three signs; item 13 (a counter) has none.
Korvane::Games::Labels PanelLabels() {
    auto labels = TextLabels(1, 10);
    for (const char* sign : {"<", ">", "="}) {
        labels.emplace_back(sign);
    }
    return labels;
}

}  // namespace

tanmi1::tanmi1()
    : ReplayScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2},
                   {.count = 3}) {}

tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 14,
                       .limits = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 27},
                       .scales = std::vector<double>{3, 1},
                       .rotate = -1,
                       .labels = PanelLabels(),
                       .setTop = false}) {}

// Cards: 4, 4, 7 and 2 dots; places "2", "7", "4", "4".
game2::game2()
    : PlaceScreen(
          {.label = Common::lbGame2,
           .prev = Common::lbGame1,
           .next = Common::lbGame3,
           .check = true},
          {.pieces = "b", .areas = "btn", .key = {3, 2, 0, 1}, .alternatives = {{3, 2, 1, 0}}}) {}

// Cards: two of 5 dots, two of 8 dots; places "5", "8", "5", "8".
game4::game4()
    : PlaceScreen({.label = Common::lbGame4,
                   .prev = Common::lbGame3,
                   .next = Common::lbGame5,
                   .check = true},
                  {.pieces = "b",
                   .areas = "btn",
                   .key = {0, 2, 1, 3},
                   .alternatives = {{1, 2, 0, 3}, {0, 3, 1, 2}, {1, 3, 0, 2}}}) {}

// Twenty "a < _ < a + 2" sentences: 3 and 9 twice or three times, no number more than four.
game7::game7()
    : NumberCopyScreen({.label = Common::lbGame7, .prev = Common::lbGame6, .check = true},
                       {.labels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                        .limits = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                        .key = {4, 7, 3, 9, 5, 8, 6, 4, 7, 3, 9, 5, 8, 6, 4, 7, 5, 8, 6, 9}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson06.baobao");
    RegisterScreen<tanmi1>(registry, "lesson06.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson06.tanmi2");
    RegisterScreen<game1>(registry, "lesson06.game1");
    RegisterScreen<game2>(registry, "lesson06.game2");
    RegisterScreen<game4>(registry, "lesson06.game4");
    RegisterScreen<game5>(registry, "lesson06.game5");
    RegisterScreen<game6>(registry, "lesson06.game6");
    RegisterScreen<game7>(registry, "lesson06.game7");
}

}  // namespace lessons::lesson06
