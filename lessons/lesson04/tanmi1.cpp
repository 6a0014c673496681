#include "lessons/lesson04/tanmi1.h"

#include <cstddef>

#include "Korvane/Common.h"

namespace lessons::lesson04 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

// The panels keep the frames the art gives them until a topic is chosen.
void tanmi1::InitGame() {
    btnTs = Family("btnT", 4);
    mcs = Family("mc", 4);
    for (const rt::ClipPtr& btn : btnTs) {
        OnClick(btn, &tanmi1::ShowTopic);
    }
}

void tanmi1::ShowTopic(rt::Clip& btn) {
    const int k = IndexOf(btn, "btnT");
    if (k < 0 || static_cast<std::size_t>(k) >= mcs.size()) {
        return;
    }
    for (std::size_t j = 0; j < mcs.size(); ++j) {
        mcs[j]->gotoAndStop(j == static_cast<std::size_t>(k) ? 2 : 1);
    }
    Service().PlayGameSd(true, Common::lbTanMi1, k + 1);
}

void tanmi1::Restart() {
    for (const rt::ClipPtr& mc : mcs) {
        mc->gotoAndStop(1);
    }
    // Also ends the click sound that the restart button has just started.
    Service().PlayGameSd(false);
}

}  // namespace lessons::lesson04
