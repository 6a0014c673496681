/*
 * Builds the screen lazily: OnConstruct only hangs SetUp on frame 1, and SetUp finds the clips and
 * sound and wires the click to aFun.
 */
#include "lessons/lesson18/tanmi1.h"

#include "Korvane/Common.h"
#include "runtime/runtime.h"

namespace lessons::lesson18 {

using Korvane::Common;

tanmi1::tanmi1() : Screen({.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2}) {}

void tanmi1::OnConstruct() {
    Root()->setFrameScript(1, Bind([](Screen& self) { static_cast<tanmi1&>(self).SetUp(); }));
}

void tanmi1::SetUp() {
    Root()->stop();
    // The frame script can run again on re-entering frame 1; a second pass would add another click
    // listener.
    if (ready_) {
        return;
    }
    rt::ClipPtr button = Need("a1");
    b1 = Need("b1");
    a1 = std::move(button);
    ready_ = true;
    if (rt::Runtime* host = runtime()) {
        sond = host->librarySound(*this, "sond");
    }
    a1->addListener(rt::events::kClick, [run = Bind([](Screen& self) {
                                             static_cast<tanmi1&>(self).aFun();
                                         })](rt::Event&) { run(); });
}

void tanmi1::aFun() {
    if (channel_) {
        channel_->stop();
    }
    // Without a sound the channel becomes null, and the animation still plays.
    channel_ = sond ? sond->play() : nullptr;
    b1->gotoAndPlay(2);
}

// The own channel plays on: only Next and Return stop it, with every other sound.
void tanmi1::Restart() {
    // b1 is null until SetUp has run.
    if (b1) {
        b1->gotoAndStop(1);
    }
}

}  // namespace lessons::lesson18
