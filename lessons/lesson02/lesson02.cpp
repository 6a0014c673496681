// Lesson 2: free rotate puzzles. One row per screen module: its label, title, chain and wired
// buttons, then the mechanic's data. No screen has a verdict: the check buttons that baobao and
// the games place stay unwired.
#include "lessons/lesson02/lesson02.h"

#include <vector>

#include "Korvane/Common.h"
#include "Korvane/Screen.h"
#include "lessons/lesson02/qingjing.h"

namespace lessons::lesson02 {

using Korvane::Common;

baobao::baobao()
    : FreeDragScreen({.label = Common::lbBaobao, .title = true}, {.count = 4, .rotate = 90}) {}

tanmi2::tanmi2()
    : CopyPanelScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1},
                      {.count = 4,
                       .limits = {1, 1, 1, 1},
                       .scales = std::vector<double>{1, 1.5},
                       .rotate = 45}) {}

game1::game1()
    : FreeDragScreen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2},
                     {.count = 3, .rotate = 90}) {}

game2::game2()
    : FreeDragScreen({.label = Common::lbGame2, .prev = Common::lbGame1, .next = Common::lbGame3},
                     {.count = 4, .rotate = 90}) {}

game3::game3()
    : FreeDragScreen({.label = Common::lbGame3, .prev = Common::lbGame2, .next = Common::lbGame4},
                     {.count = 4, .rotate = 90}) {}

game4::game4()
    : FreeDragScreen({.label = Common::lbGame4, .prev = Common::lbGame3},
                     {.count = 3, .rotate = 90}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson02.baobao");
    RegisterScreen<qingjing>(registry, "lesson02.qingjing");
    RegisterScreen<tanmi2>(registry, "lesson02.tanmi2");
    RegisterScreen<game1>(registry, "lesson02.game1");
    RegisterScreen<game2>(registry, "lesson02.game2");
    RegisterScreen<game3>(registry, "lesson02.game3");
    RegisterScreen<game4>(registry, "lesson02.game4");
}

}  // namespace lessons::lesson02
