/*
 * Four buttons share one handler, Reveal, which turns the clicked button's index into a frame and
 * a sound.
 */
#include "lessons/lesson02/qingjing.h"

#include "Korvane/Common.h"

namespace lessons::lesson02 {

using Korvane::Common;

qingjing::qingjing()
    : RevealScreen({.label = Common::lbQingjing, .title = true, .restart = false}) {}

void qingjing::InitGame() {
    mc = Need("mc");
    btns = Family("btn", 4);
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &qingjing::Reveal);
    }
}

void qingjing::Reveal(rt::Clip& btn) {
    const int k = IndexOf(btn, "btn");
    if (k < 0) {
        return;
    }
    // Indexes start at 0 and frame 1 is the unopened view, so btn2 gives frame 4 and sound 3.
    mc->gotoAndStop(k + 2);
    Service().PlayGameSd(true, Common::lbQingjing, k + 1);
}

}  // namespace lessons::lesson02
