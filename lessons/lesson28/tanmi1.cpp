/*
 * Turns the clicked button's number into a frame label and plays the shared clip from there.
 */
#include "lessons/lesson28/tanmi1.h"

#include <string>

#include "Korvane/Common.h"

namespace lessons::lesson28 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    // A local list is enough, since the handler receives the clicked button.
    const auto btns = Family("btn", 3);
    mc = Need("mc");
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &tanmi1::Reveal);
    }
}

void tanmi1::Reveal(rt::Clip& btn) {
    const int i = IndexOf(btn, "btn");
    if (i >= 0) {
        // btn2 plays from "lb_2".
        mc->gotoAndPlay("lb_" + std::to_string(i));
    }
}

void tanmi1::Restart() {
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson28
