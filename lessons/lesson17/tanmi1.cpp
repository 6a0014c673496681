/*
 * A press passes through Reveal, which looks up a count, to Show, which sets every clip afresh.
 * InitGame and Restart call Show directly with 0.
 */
#include "lessons/lesson17/tanmi1.h"

#include <cstddef>
#include <iterator>

#include "Korvane/Common.h"

namespace lessons::lesson17 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    btns = Family("btn", std::size(kShown));
    mcs = Family("mc", 5);
    for (const rt::ClipPtr& btn : btns) {
        OnClick(btn, &tanmi1::Reveal);
    }
    Show(0);
}

void tanmi1::Reveal(rt::Clip& btn) {
    const int i = IndexOf(btn, "btn");
    if (i >= 0 && static_cast<std::size_t>(i) < std::size(kShown)) {
        Show(kShown[i]);
    }
}

void tanmi1::Show(int count) {
    for (std::size_t k = 0; k < mcs.size(); ++k) {
        // Index k is visible while below count: 3 shows mc0 to mc2 and hides mc3 and mc4.
        mcs[k]->setVisible(static_cast<int>(k) < count);
    }
}

// Leaves the narration channel alone: the restart button's click plays out.
void tanmi1::Restart() {
    Show(0);
}

}  // namespace lessons::lesson17
