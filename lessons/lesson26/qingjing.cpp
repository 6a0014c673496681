/*
 * Gives four buttons one shared handler that moves a clip to a still frame, chosen by the button's
 * number.
 */
#include "lessons/lesson26/qingjing.h"

#include "Korvane/Common.h"

namespace lessons::lesson26 {

using Korvane::Common;

qingjing::qingjing() : RevealScreen({.label = Common::lbQingjing, .title = true}) {}

void qingjing::InitGame() {
    btns = Family("btn", 4);
    mc = Need("mc");
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &qingjing::Reveal);
    }
}

void qingjing::Reveal(rt::Clip& btn) {
    // The index is the button's name after "btn".
    const int k = IndexOf(btn, "btn");
    if (k >= 0) {
        // Frame 1 stays the opening picture, so btn0 shows frame 2 and btn3 frame 5.
        mc->gotoAndStop(k + 2);
    }
}

void qingjing::Restart() {
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson26
