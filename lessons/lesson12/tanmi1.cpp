#include "lessons/lesson12/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson12 {

using Korvane::Common;

tanmi1::tanmi1()
    : Screen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2, .check = true}) {}

// 5 + 7 = 12 and 13 - 9 = 4 (the 4 printed): every tile once.
void tanmi1::InitGame() {
    game.Init("btn", "area", {5, 7, 9, 12, 13}, {5, 7, 12, 13, 9}, Root(), false);
    mc = Need("mc");
}

void tanmi1::Check() {
    if (!game.Check()) {
        ShowCheer(false);
        return;
    }
    // The praise waits for the reward's end; the script stays for later right checks.
    mc->setFrameScript(mc->totalFrames(), Bind([](Screen& self) {
                           auto& screen = static_cast<tanmi1&>(self);
                           screen.mc->stop();
                           screen.ShowCheer(true);
                       }));
    mc->gotoAndPlay(2);
}

void tanmi1::Restart() {
    game.Restart();
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson12
