// Lesson 27: ordering numbers up to 28 and choosing. One row per screen module: its label,
// title, chain and wired buttons, then the mechanic's data. The keys are ours; the placeholder
// art (assets/Volume8/lession27) asks each question so that the key is the one answer.
#include "lessons/lesson27/lesson27.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson27/game1.h"
#include "lessons/lesson27/game2.h"
#include "lessons/lesson27/tanmi1.h"

namespace lessons::lesson27 {

using Korvane::Common;

// Smallest to biggest from the first box; the 6 is spare.
baobao::baobao()
    : NumberDragScreen(
          {.label = Common::lbBaobao, .title = true, .check = true},
          {.labels = {5, 6, 7, 8, 9, 16, 19, 25, 28}, .key = {5, 7, 8, 9, 16, 19, 25, 28}}) {}

// Pictures without labels copy at the second scale, 2; each Turn adds 45 degrees.
tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 4,
                       .limits = {1, 2, 2, 3},
                       .scales = std::vector<double>{1, 2},
                       .rotate = 45,
                       .labels = std::nullopt,
                       .setTop = false}) {}

// Frame 2 unmarked, frame 1 marked: the first picture is the answer.
game3::game3()
    : ClickScreen({.label = Common::lbGame3,
                   .prev = Common::lbGame2,
                   .next = Common::lbGame4,
                   .check = true},
                  {.defaultFrame = 2, .markFrame = 1, .key = {1, 2, 2}}) {}

// The same key as game3.
game4::game4()
    : ClickScreen({.label = Common::lbGame4,
                   .prev = Common::lbGame3,
                   .next = Common::lbGame5,
                   .check = true},
                  {.defaultFrame = 2, .markFrame = 1, .key = {1, 2, 2}}) {}

// The second picture is the answer.
game5::game5()
    : ClickScreen({.label = Common::lbGame5, .prev = Common::lbGame4, .check = true},
                  {.defaultFrame = 2, .markFrame = 1, .key = {2, 1, 2, 2, 2, 2}}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson27.baobao");
    RegisterScreen<tanmi1>(registry, "lesson27.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson27.tanmi2");
    RegisterScreen<game1>(registry, "lesson27.game1");
    RegisterScreen<game2>(registry, "lesson27.game2");
    RegisterScreen<game3>(registry, "lesson27.game3");
    RegisterScreen<game4>(registry, "lesson27.game4");
    RegisterScreen<game5>(registry, "lesson27.game5");
}

}  // namespace lessons::lesson27
