/*
 * Links a screen to the shared Common and turns button names into click behaviour. Sound and
 * feedback calls pass through Service(), which fetches Common on demand if construction could not.
 * Empty narration labels fall back to crtLes, so a screen should set that before it plays
 * anything. Leaving a screen or moving to another is done by events sent from the screen clip, not
 * by loading here.
 */
#include "Korvane/Base.h"

#include <array>
#include <cctype>
#include <stdexcept>

#include "Korvane/MissingClip.h"
#include "runtime/runtime.h"

namespace Korvane {

Base::Base(std::shared_ptr<Common> service) : common(std::move(service)) {}

// A service given to the constructor is kept. Without a runtime the pointer stays null, and
// Service() tries again at first use.
void Base::constructed() {
    if (!common && runtime()) {
        common = Common::getInstance(*runtime());
    }
}

Common& Base::Service() {
    if (!common) {
        rt::Runtime* rtm = runtime();
        if (!rtm) {
            throw std::logic_error("Base: no runtime to take Common from");
        }
        common = Common::getInstance(*rtm);
    }
    return *common;
}

rt::ClipPtr Base::Need(const rt::ClipPtr& in, std::string_view name) {
    rt::ClipPtr clip = in ? in->childByName(name) : nullptr;
    if (!clip) {
        throw MissingClip(std::string(name));
    }
    return clip;
}

std::string Base::ScreenName() const {
    if (const rt::SymbolData* sym = symbol()) {
        if (!sym->className.empty()) {
            return sym->className;
        }
        if (!sym->name.empty()) {
            return sym->name;
        }
    }
    return crtLes.empty() ? std::string("screen") : crtLes;
}

void Base::Trace(const std::string& line) {
    Service().runtime().trace(line);
}

// The cast to unsigned char is required: std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Base::LowerCase(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Base::TitleGroupLabel(const std::string& label) {
    if (label == Common::lbTanMi1 || label == Common::lbTanMi2) {
        return Common::lbTanMi;
    }
    // Pointers avoid copying the labels. The match is exact, so "Game7" becomes "Game" while
    // "Baobao" or "Game11" comes back unchanged.
    static const std::array<const std::string*, 10> games = {
        &Common::lbGame1, &Common::lbGame2, &Common::lbGame3, &Common::lbGame4, &Common::lbGame5,
        &Common::lbGame6, &Common::lbGame7, &Common::lbGame8, &Common::lbGame9, &Common::lbGame10};
    for (const std::string* game : games) {
        if (label == *game) {
            return Common::lbGame;
        }
    }
    return label;
}

// The fallback label is not grouped here, as it is in PlayTitle: for crtLes "Game3" the intro is
// named "Game3_Intro" but the title "Game_Title".
void Base::PlayIntro(bool isPlay, std::string lb) {
    if (lb.empty()) {
        lb = crtLes;
    }
    Service().PlayIntro(isPlay, lb);
}

void Base::PlayDJ() {
    Service().PlayDJ();
}

void Base::BackToMenu() {
    Service().Back(shared_from_this());
}

// The verdict clip is placed in this screen, and btnCheck is locked while it plays. A screen
// without that button passes null, which SetMcEnable only traces.
void Base::ShowCheer(bool isCheer) {
    Service().ShowCheer(isCheer, shared_from_this(), childByName("btnCheck"));
}

void Base::PlayTitle(bool isPlay, std::string lb) {
    if (lb.empty()) {
        lb = TitleGroupLabel(crtLes);
    }
    Service().PlayTitle(isPlay, lb);
}

// The name decides which arguments count: fun is used for btnRestart and btnCheck, url for btnNext
// and btnPrev. An unknown name throws before a listener is added.
void Base::AddBtnEvent(const rt::ClipPtr& btn, std::function<void()> fun, std::string url) {
    if (!btn) {
        throw std::invalid_argument("AddBtnEvent: no button");
    }
    const std::string& name = btn->name();
    // Handlers reach the screen weakly: the button lives inside it.
    std::weak_ptr<rt::Clip> weak = weak_from_this();
    // Yields null once the screen is gone, so the handlers that use it must test the result.
    auto self = [weak]() { return std::static_pointer_cast<Base>(weak.lock()); };

    rt::Listener handler;
    if (name == "btnIntro") {
        handler = [self](rt::Event& e) {
            auto screen = self();
            rt::Clip* clicked = e.currentTargetClip();
            if (!screen || !clicked) {
                return;
            }
            // The button's frame is the play state: on frame 1 a click starts the intro and shows
            // frame 2, on another frame it stops the narration and goes back to 1.
            if (clicked->currentFrame() == 1) {
                screen->PlayIntro(true, screen->crtLes);
                clicked->gotoAndStop(2);
            } else {
                screen->PlayIntro(false, screen->crtLes);
                clicked->gotoAndStop(1);
            }
        };
    } else if (name == "btnReturn") {
        handler = [self](rt::Event&) {
            if (auto screen = self()) {
                screen->BackToMenu();
            }
        };
    } else if (name == "btnRestart") {
        // PlayDJ runs before fun so that narration started by fun replaces it on the single
        // channel; in the other order PlayDJ would cut that narration off.
        handler = [self, fun = std::move(fun)](rt::Event&) {
            if (auto screen = self()) {
                screen->PlayDJ();
            }
            if (fun) {
                fun();
            }
        };
    } else if (name == "btnCheck") {
        handler = [fun = std::move(fun)](rt::Event&) {
            if (fun) {
                fun();
            }
        };
    } else if (name == "btnNext" || name == "btnPrev") {
        handler = [self, url = std::move(url)](rt::Event&) {
            auto screen = self();
            if (!screen) {
                return;
            }
            // An empty url is accepted at registration and reported when the button is clicked.
            if (url.empty()) {
                screen->Trace("url is empty");
                return;
            }
            // The screen asks for the next module by event, with the name in lower case: "Game2"
            // travels as "game2".
            screen->Service().LoadGameOrTanmi(LowerCase(url), screen);
        };
    } else {
        throw std::invalid_argument("AddBtnEvent: no handler for a button named \"" + name + "\"");
    }
    btn->addListener(rt::events::kClick, std::move(handler));
}

}  // namespace Korvane
