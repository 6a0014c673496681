#include "lessons/lesson05/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson05 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    const rt::ClipPtr btn0 = Need("btn0");
    mc = Need("mc");
    OnClick(btn0, &tanmi1::Reveal);
}

void tanmi1::Reveal(rt::Clip& /*btn*/) {
    mc->gotoAndStop(2);
    Service().PlayGameSd(true, Common::lbTanMi1, 1);
}

// The restart button's click sound has already stopped the step sound.
void tanmi1::Restart() {
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson05
