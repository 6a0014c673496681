/*
 * A click moves `mc` from frame 1 to frame 2, and Restart moves it back.
 */
#include "lessons/lesson03/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson03 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen(
          {.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2, .intro = false}) {}

void tanmi1::InitGame() {
    const rt::ClipPtr btn0 = Need("btn0");
    mc = Need("mc");
    // Set here so that the start does not depend on the frame the art leaves showing.
    mc->gotoAndStop(1);
    OnClick(btn0, &tanmi1::Reveal);
}

void tanmi1::Reveal(rt::Clip& /*btn*/) {
    mc->gotoAndStop(2);
}

void tanmi1::Restart() {
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson03
