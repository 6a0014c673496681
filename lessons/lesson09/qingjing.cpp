#include "lessons/lesson09/qingjing.h"

#include "Korvane/Common.h"
#include "runtime/event.h"

namespace lessons::lesson09 {

using Korvane::Common;

qingjing::qingjing() : Screen({.label = Common::lbQingjing, .title = true, .restart = false}) {}

void qingjing::OnConstruct() {
    // The scripts capture the root raw: they live on the root and go with it.
    rt::Clip* root = this;
    setFrameScript(1, [root] { root->stop(); });
    setFrameScript(kLastFrame, [root] { root->stop(); });
}

void qingjing::InitGame() {
    const rt::ClipPtr btn0 = Need("btn0");
    auto replay = Bind([](Screen& self) { self.gotoAndPlay(2); });
    btn0->addListener(rt::events::kClick, [replay](rt::Event&) { replay(); });
}

}  // namespace lessons::lesson09
