/*
 * Three buttons drive four clips that InitGame looks up, stores and hides. The step handlers keep
 * no step counter: which clips are visible is the only record of progress. The first two steps and
 * Restart clear the equation through one helper, so only the last step leaves it showing.
 */
#include "lessons/lesson13/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson13 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    const rt::ClipPtr t0 = Need("btnT0");
    const rt::ClipPtr t1 = Need("btnT1");
    const rt::ClipPtr t2 = Need("btnT2");
    btn0 = Need("btn0");
    btn1 = Need("btn1");
    btn2 = Need("btn2");
    equation = Need("equation");
    btn0->setVisible(false);
    btn1->setVisible(false);
    btn2->setVisible(false);
    equation->setVisible(false);
    OnClick(t0, &tanmi1::Step0);
    OnClick(t1, &tanmi1::Step1);
    OnClick(t2, &tanmi1::Step2);
}

// Hiding alone would leave the playhead where it was, so the clip is also stopped on frame 1.
void tanmi1::HideEquation() {
    equation->setVisible(false);
    equation->gotoAndStop(1);
}

void tanmi1::Step0(rt::Clip& /*btn*/) {
    btn0->setVisible(true);
    btn1->setVisible(true);
    // Undoes Step1 when btnT0 is pressed again: btn2 goes and btn1 is back.
    btn2->setVisible(false);
    HideEquation();
    Service().PlayGameSd(true, Common::lbTanMi1, 1);
}

void tanmi1::Step1(rt::Clip& /*btn*/) {
    btn1->setVisible(false);
    btn2->setVisible(true);
    HideEquation();
    Service().PlayGameSd(true, Common::lbTanMi1, 2);
}

void tanmi1::Step2(rt::Clip& /*btn*/) {
    // The other clips are left as they are, so pressing btnT2 first shows the equation alone.
    equation->setVisible(true);
    equation->gotoAndPlay(2);
    Service().PlayGameSd(true, Common::lbTanMi1, 3);
}

void tanmi1::Restart() {
    btn0->setVisible(false);
    btn1->setVisible(false);
    btn2->setVisible(false);
    HideEquation();
    // Also ends the click sound that the restart button has just started.
    Service().PlayGameSd(false);
}

}  // namespace lessons::lesson13
