/*
 * Keeps an equation hidden until btn0 is clicked; Restart hides it again. InitGame must run first,
 * since it fetches the clip that both handlers use.
 */
#include "lessons/lesson20/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson20 {

using Korvane::Common;

tanmi1::tanmi1()
    : RevealScreen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::InitGame() {
    const rt::ClipPtr btn0 = Need("btn0");
    equation = Need("equation");
    equation->setVisible(false);
    OnClick(btn0, &tanmi1::Show);
}

void tanmi1::Show(rt::Clip& /*btn*/) {
    equation->setVisible(true);
}

void tanmi1::Restart() {
    equation->setVisible(false);
}

}  // namespace lessons::lesson20
