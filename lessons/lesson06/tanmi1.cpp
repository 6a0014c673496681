/*
 * Pairs buttons and clips by index, so a press replays its own clip and leaves the others as they
 * stand.
 */
#include "lessons/lesson06/tanmi1.h"

#include <cstddef>

#include "Korvane/Common.h"

namespace lessons::lesson06 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    btns = Family("btn", 3);
    mcs = Family("mc", 3);
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &tanmi1::Replay);
    }
}

void tanmi1::Replay(rt::Clip& btn) {
    const int k = IndexOf(btn, "btn");
    // A negative index is ruled out before the cast to an unsigned type; one past the clips plays
    // nothing.
    if (k >= 0 && static_cast<std::size_t>(k) < mcs.size()) {
        mcs[static_cast<std::size_t>(k)]->gotoAndPlay(2);
    }
}

void tanmi1::Restart() {
    Service().SetMcsFrame(mcs, 1);
}

}  // namespace lessons::lesson06
