#include "lessons/lesson16/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson16 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    const rt::ClipPtr btn = Need("btn0");
    mc = Need("mc");
    OnClick(btn, &tanmi1::Reveal);
}

void tanmi1::Reveal(rt::Clip& /*btn*/) {
    mc->gotoAndStop(2);
    Service().PlayGameSd(true, Common::lbTanMi1, 1);
}

void tanmi1::Restart() {
    mc->gotoAndStop(1);
    // Also ends the click sound that the restart button has just started.
    Service().PlayGameSd(false);
}

}  // namespace lessons::lesson16
