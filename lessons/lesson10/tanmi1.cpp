#include "lessons/lesson10/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson10 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    const auto btns = Family("btn", 3);
    mc = Need("mc");
    OnClick(btns[0], &tanmi1::Play);
    OnClick(btns[1], &tanmi1::ShowStage1);
    OnClick(btns[2], &tanmi1::ShowStage2);
}

void tanmi1::Play(rt::Clip& /*btn*/) {
    mc->gotoAndPlay(2);
}

// Refused until the animation has been started.
void tanmi1::ShowStage1(rt::Clip& /*btn*/) {
    if (mc->currentFrame() == 1) {
        return;
    }
    mc->gotoAndStop("lb_1");
}

// Refused until the animation has run to its second stage.
void tanmi1::ShowStage2(rt::Clip& /*btn*/) {
    if (mc->currentFrame() < kSecondStageFrame) {
        return;
    }
    mc->gotoAndStop("lb_2");
}

void tanmi1::Restart() {
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson10
