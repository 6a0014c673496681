// Lesson 16: groups of ten, and numbers written with the digits 0 to 9. One row per screen
// module: its label, title, chain and wired buttons, then the mechanic's data. The keys are
// ours; the placeholder art (assets/Volume8/lession16) shows beside each written number its
// bundles of ten and its single sticks (game1), its picture count (game2) or its place on a
// number track (game3), so that the key is the one answer.
#include "lessons/lesson16/lesson16.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Screen.h"
#include "lessons/lesson16/baobao.h"
#include "lessons/lesson16/game2.h"
#include "lessons/lesson16/game4.h"
#include "lessons/lesson16/tanmi1.h"
#include "lessons/lessonkit/Labels.h"

namespace lessons::lesson16 {

using Korvane::Common;

namespace {

// The digit palette: btn0 to btn8 show 1 to 9, btn9 shows 0; fifteen copies each.
const Korvane::Games::Labels kDigits = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
const std::vector<int> kDigitLimits(10, 15);

}  // namespace

// Sticks in bundles of ten: 12, 15, 18, 20 and 11, then 7 loose sticks.
game1::game1()
    : NumberCopyScreen(
          {.label = Common::lbGame1, .title = true, .next = Common::lbGame2, .check = true},
          {.labels = kDigits, .limits = kDigitLimits, .key = {1, 2, 1, 5, 1, 8, 2, 0, 1, 1, 7}}) {}

// The number track from 4 to 20 with 6, 10, 12, 14, 16, 17, 19 and 20 left out.
game3::game3()
    : NumberCopyScreen({.label = Common::lbGame3,
                        .prev = Common::lbGame2,
                        .next = Common::lbGame4,
                        .check = true},
                       {.labels = kDigits,
                        .limits = kDigitLimits,
                        .key = {6, 1, 0, 1, 2, 1, 4, 1, 6, 1, 7, 1, 9, 2, 0}}) {}

// Digits 0-9 (three copies each) and six counters (nine each): red dots, ten-frames, blue dots,
// sticks, bundles of ten, stars.
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 16,
                       .limits = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 9, 9, 9, 9, 9, 9},
                       .scales = std::vector<double>{3, 1.5},
                       .rotate = -1,
                       .labels = TextLabels(0, 9),
                       .setTop = false}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson16.baobao");
    RegisterScreen<game1>(registry, "lesson16.game1");
    RegisterScreen<game2>(registry, "lesson16.game2");
    RegisterScreen<game3>(registry, "lesson16.game3");
    RegisterScreen<game4>(registry, "lesson16.game4");
    RegisterScreen<tanmi1>(registry, "lesson16.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson16.tanmi2");
}

}  // namespace lessons::lesson16
