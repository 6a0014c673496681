/*
 * Both buttons share one handler that turns the button's number into a frame of the clip, so the
 * frame shown is the only state.
 */
#include "lessons/lesson11/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson11 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    const auto btns = Family("btn", 2);
    // Reveal and Restart use mc without a test, so both rely on this assignment.
    mc = Need("mc");
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &tanmi1::Reveal);
    }
}

// btn<k> shows stage k + 2.
void tanmi1::Reveal(rt::Clip& btn) {
    const int k = IndexOf(btn, "btn");
    if (k >= 0) {
        mc->gotoAndStop(k + 2);
    }
}

void tanmi1::Restart() {
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson11
