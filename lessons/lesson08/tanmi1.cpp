/*
 * Switches one clip between two still frames, which are the screen's only state.
 */
#include "lessons/lesson08/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson08 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    const auto btns = Family("btn", 1);
    mc = Need("mc");
    OnClick(btns[0], &tanmi1::Reveal);
    // Must come after Need, since Restart goes through mc.
    Restart();
}

void tanmi1::Reveal(rt::Clip& /*btn*/) {
    mc->gotoAndStop(2);
}

void tanmi1::Restart() {
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson08
