/*
 * Adds to a free-drag screen of 26 shapes two buttons that share one clip, `mc`, and one handler,
 * Toggle.
 */
#include "lessons/lesson01/tanmi1.h"

#include "Korvane/Common.h"
#include "runtime/event.h"

namespace lessons::lesson01 {

using Korvane::Common;

tanmi1::tanmi1()
    : FreeDragScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2},
                     {.count = 26, .rotate = 15}) {}

void tanmi1::InitGame() {
    FreeDragScreen::InitGame();
    mc = Need("mc");
    const rt::ClipPtr btnA0 = Need("btnA0");
    const rt::ClipPtr btnA1 = Need("btnA1");
    btnA0->addListener(
        rt::events::kClick,
        [run = Bind([](Screen& s) { static_cast<tanmi1&>(s).Toggle(2); })](rt::Event&) { run(); });
    btnA1->addListener(
        rt::events::kClick,
        [run = Bind([](Screen& s) { static_cast<tanmi1&>(s).Toggle(3); })](rt::Event&) { run(); });
}

void tanmi1::Toggle(int frame) {
    // The buttons exclude each other because both views are frames of one clip: from frame 3,
    // Toggle(2) goes straight to 2, and a second Toggle(2) closes to 1.
    mc->gotoAndStop(mc->currentFrame() == frame ? 1 : frame);
}

void tanmi1::Restart() {
    FreeDragScreen::Restart();
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson01
