#include "lessons/lesson21/tanmi1.h"

#include <cstddef>

#include "Korvane/Common.h"

namespace lessons::lesson21 {

using Korvane::Common;

// The module places btnIntro; we wire it like every other screen of the lesson, so that the
// instruction can be heard here too.
tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    const auto btns = Family("btnT", 3);
    texts = Family("mc", 3);
    mc = Need("mc");
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &tanmi1::ShowTopic);
    }
    Restart();
}

void tanmi1::ShowTopic(rt::Clip& btn) {
    const int k = IndexOf(btn, "btnT");
    if (k < 0 || static_cast<std::size_t>(k) >= texts.size()) {
        return;
    }
    for (std::size_t j = 0; j < texts.size(); ++j) {
        texts[j]->setVisible(j == static_cast<std::size_t>(k));
    }
    mc->gotoAndStop(k + 2);
}

void tanmi1::Restart() {
    for (const rt::ClipPtr& text : texts) {
        text->setVisible(false);
    }
    mc->gotoAndStop(1);
}

}  // namespace lessons::lesson21
