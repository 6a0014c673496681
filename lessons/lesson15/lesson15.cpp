// Lesson 15: drawing boards. One row per screen module: its label, title, chain and wired
// buttons, then the board's options. No screen judges: the check buttons that the games and
// baobao place are left without an action.
#include "lessons/lesson15/lesson15.h"

#include "Korvane/Common.h"
#include "Korvane/Screen.h"

namespace lessons::lesson15 {

using Korvane::Common;
using Reset = DrawingScreen::Board::Reset;

baobao::baobao() : DrawingScreen({.label = Common::lbBaobao, .title = true}, {.boardIndex = 1}) {}

// The first ten clips of the root (the example to draw over) lie under the board.
tanmi1::tanmi1()
    : DrawingScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2},
                    {.boardIndex = 10, .reset = Reset::ClearBoard, .restartTrace = "restart"}) {}

tanmi2::tanmi2() : DrawingScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1}, {}) {}

game1::game1()
    : DrawingScreen({.label = Common::lbGame1, .title = true, .next = Common::lbGame2}, {}) {}

game2::game2()
    : DrawingScreen({.label = Common::lbGame2, .prev = Common::lbGame1, .next = Common::lbGame3},
                    {}) {}

game3::game3()
    : DrawingScreen({.label = Common::lbGame3, .prev = Common::lbGame2, .next = Common::lbGame4},
                    {}) {}

game4::game4()
    : DrawingScreen({.label = Common::lbGame4, .prev = Common::lbGame3, .next = Common::lbGame5},
                    {}) {}

game5::game5()
    : DrawingScreen({.label = Common::lbGame5, .prev = Common::lbGame4, .next = Common::lbGame6},
                    {}) {}

game6::game6() : DrawingScreen({.label = Common::lbGame6, .prev = Common::lbGame5}, {}) {}

void registerClasses(rt::ClassRegistry& registry) {
    using Korvane::RegisterScreen;
    RegisterScreen<baobao>(registry, "lesson15.baobao");
    RegisterScreen<tanmi1>(registry, "lesson15.tanmi1");
    RegisterScreen<tanmi2>(registry, "lesson15.tanmi2");
    RegisterScreen<game1>(registry, "lesson15.game1");
    RegisterScreen<game2>(registry, "lesson15.game2");
    RegisterScreen<game3>(registry, "lesson15.game3");
    RegisterScreen<game4>(registry, "lesson15.game4");
    RegisterScreen<game5>(registry, "lesson15.game5");
    RegisterScreen<game6>(registry, "lesson15.game6");
}

}  // namespace lessons::lesson15
