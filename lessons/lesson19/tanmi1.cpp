/*
 * InitGame looks up mc and wires the button; it must run before Play or Restart, which both use
 * the stored clip.
 */
#include "lessons/lesson19/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson19 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    const rt::ClipPtr btn = Need("btn");
    mc = Need("mc");
    OnClick(btn, &tanmi1::Play);
}

void tanmi1::Play(rt::Clip& /*btn*/) {
    mc->gotoAndPlay(2);
}

void tanmi1::Restart() {
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson19
