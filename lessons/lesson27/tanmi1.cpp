/*
 * Pairs buttons with clips by the number in their names; a clip's current frame is the only toggle
 * state kept.
 */
#include "lessons/lesson27/tanmi1.h"

#include <cstddef>

#include "Korvane/Common.h"

namespace lessons::lesson27 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    btns = Family("btn", 2);
    mcs = Family("mc", 2);
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &tanmi1::Toggle);
    }
}

void tanmi1::Toggle(rt::Clip& btn) {
    const int k = IndexOf(btn, "btn");
    // The index is used unchecked below, so with two clips only 0 and 1 may pass.
    if (k < 0 || static_cast<std::size_t>(k) >= mcs.size()) {
        return;
    }
    rt::Clip& mc = *mcs[static_cast<std::size_t>(k)];
    // A clip on any frame but 1 goes to 1.
    mc.gotoAndStop(mc.currentFrame() == 1 ? 2 : 1);
}

void tanmi1::Restart() {
    for (const rt::ClipPtr& mc : mcs) {
        mc->gotoAndStop(1);
    }
}

}  // namespace lessons::lesson27
