#include "lessons/lesson03/tanmi2.h"

#include "Korvane/Common.h"

namespace lessons::lesson03 {

using Korvane::Common;

tanmi2::tanmi2() : RevealScreen({.label = Common::lbTanMi2, .prev = Common::lbTanMi1}) {}

// The clips keep the frames the art gives them until they are clicked.
void tanmi2::InitGame() {
    btns = Family("btn", 4);
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &tanmi2::Replay);
    }
}

void tanmi2::Replay(rt::Clip& btn) {
    btn.gotoAndPlay(2);
}

void tanmi2::Restart() {
    for (const rt::ClipPtr& btn : btns) {
        btn->gotoAndStop(1);
    }
}

}  // namespace lessons::lesson03
