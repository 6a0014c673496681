#include "Korvane/Screen.h"

#include "Korvane/MissingClip.h"

namespace Korvane {

Screen::Screen(Setup setup) : setup_(std::move(setup)) {}

void Screen::constructed() {
    Base::constructed();
    OnConstruct();
    if (onStage()) {
        init();
    } else {
        addedListener_ = addListener(rt::events::kAddedToStage, [this](rt::Event& e) { init(&e); });
    }
}

void Screen::init(rt::Event* /*e*/) {
    // The menu puts the root on the stage twice (inside its loader, then into host): only the
    // first runs init. The listener also goes when set-up fails, so a broken screen is not
    // wired a second time.
    removeListener(addedListener_);
    addedListener_ = 0;
    try {
        crtLes = setup_.label;
        InitEvents();
        PlayTitle(setup_.title);
        InitGame();
    } catch (const MissingClip& missing) {
        Service().runtime().fault(ScreenName() + ": missing clip " + missing.clip());
    }
}

void Screen::InitEvents() {
    if (setup_.intro) {
        AddBtnEvent(Need("btnIntro"));
    }
    if (setup_.ret) {
        AddBtnEvent(Need("btnReturn"));
    }
    if (setup_.restart) {
        AddBtnEvent(Need("btnRestart"), Bind([](Screen& s) { s.Restart(); }));
    }
    if (setup_.check) {
        AddBtnEvent(Need("btnCheck"), Bind([](Screen& s) { s.Check(); }));
    }
    if (setup_.next) {
        AddBtnEvent(Need("btnNext"), {}, *setup_.next);
    }
    if (setup_.prev) {
        AddBtnEvent(Need("btnPrev"), {}, *setup_.prev);
    }
}

std::function<void()> Screen::Bind(std::function<void(Screen&)> fn) {
    std::weak_ptr<rt::Clip> weak = weak_from_this();
    return [weak, fn = std::move(fn)] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        auto& screen = static_cast<Screen&>(*self);
        try {
            fn(screen);
        } catch (const MissingClip& missing) {
            screen.Service().runtime().fault(screen.ScreenName() + ": missing clip " +
                                             missing.clip());
        }
    };
}

bool Screen::Both(const std::function<bool()>& first, const std::function<bool()>& second) {
    return first() && second();
}

}  // namespace Korvane
