/*
 * Pairs three buttons with three clips by index: one handler serves all the buttons and works out
 * the index from the one clicked. InitGame has to fill mcs before a click or Restart can reach a
 * clip.
 */
#include "lessons/lesson14/tanmi1.h"

#include <cstddef>

#include "Korvane/Common.h"

namespace lessons::lesson14 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    btns = Family("btn", 3);
    mcs = Family("mc", 3);
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &tanmi1::Reveal);
    }
}

void tanmi1::Reveal(rt::Clip& btn) {
    const int i = IndexOf(btn, "btn");
    // With three clips only 0 to 2 pass; any other index ends the click without clip or sound.
    if (i < 0 || static_cast<std::size_t>(i) >= mcs.size()) {
        return;
    }
    mcs[static_cast<std::size_t>(i)]->gotoAndPlay(2);
    Service().PlayGameSd(true, Common::lbTanMi1, i + 1);
}

void tanmi1::Restart() {
    for (const rt::ClipPtr& mc : mcs) {
        mc->gotoAndStop(1);
    }
    // Also ends the click sound that the restart button has just started.
    Service().PlayGameSd(false);
}

}  // namespace lessons::lesson14
