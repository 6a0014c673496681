/*
 * Runs the front screen: it wires the page, lesson and exit buttons and brings lesson menus in and
 * out of the stage. Set-up waits until the clip is on stage, then goes step by step, and a missing
 * clip ends it there. A page click stores crtPage, which a later lesson click combines with the
 * button's number to pick the lesson folder. That folder also becomes the shared service's
 * mainDir, from which narration paths are built. The ReturnToHome event undoes the load.
 */
#include "Codes/Index.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "Korvane/CustomEvent.h"
#include "Korvane/MenuBase.h"
#include "Korvane/MissingClip.h"
#include "runtime/runtime.h"

namespace Codes {

namespace {

// The decimal number that a button's name carries after its prefix.
std::optional<int> NumberAfter(std::string_view name, std::size_t prefixLength) {
    // Leaves early for a name no longer than its prefix, since substr throws when the start lies
    // past the end.
    if (name.size() <= prefixLength) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefixLength);
    int value = 0;
    // Parsing stops at the first character that is not a digit, so "12a" gives 12. Text without a
    // leading number and values too large for int both set ec.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc{} || end == digits.data()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

Index::Index(bool v1) : v1_(v1) {}

// Handlers hold this weak pointer because they are stored on the clip or its children, and a
// strong one would keep the clip alive through itself. The object must already be owned by a
// shared_ptr.
std::weak_ptr<Index> Index::Weak() {
    return std::static_pointer_cast<Index>(shared_from_this());
}

// A null parent counts as a missing child, so nested calls need no checks of their own. The throw
// is meant for set-up, where init catches it.
rt::ClipPtr Index::Need(const rt::ClipPtr& in, const std::string& name) const {
    rt::ClipPtr clip = in ? in->childByName(name) : nullptr;
    if (!clip) {
        throw Korvane::MissingClip(name);
    }
    return clip;
}

void Index::constructed() {
    // The shell asks for the shared service first: this creates the run's one instance.
    common = Korvane::Common::getInstance(*runtime());
    if (onStage()) {
        init();
    } else {
        // The id is kept so that init can take the listener off again; otherwise a second
        // placement on the stage would wire the buttons twice.
        addedListener_ = addListener(rt::events::kAddedToStage, [this](rt::Event&) { init(); });
    }
}

void Index::init() {
    removeListener(addedListener_);
    addedListener_ = 0;
    // The order matters: InitUI sets the halfCount that the click handlers use, and ConfigPath
    // sets the folders. MissingClip skips the steps still to come but leaves finished ones in
    // place; other exceptions pass through.
    try {
        runtime()->requestFullScreen();
        ConfigPath();
        ConfigMenu();
        InitUI();
        InitEvent();
        PlayAnime();
        SetLogo(false);
    } catch (const Korvane::MissingClip& missing) {
        runtime()->fault("Index: missing clip " + missing.clip());
    }
}

// With crtVolume 8, lesDir becomes "Volume8/lession", ready for a lesson number to be appended,
// and contentDir becomes "Volume8/". The spelling "lession" is part of the folder path, so it must
// match in both strings.
void Index::ConfigPath() {
    lesDir = "Volume" + std::to_string(crtVolume) + "/lession";
    std::string volume = lesDir;
    volume.erase(volume.find("lession"), std::string_view("lession").size());
    common->contentDir = volume;
}

void Index::ConfigMenu() {
    Need("mcMenu")->gotoAndStop(crtVolume);
}

void Index::InitUI() {
    // 28 lessons give 14 per page, the same number as the button and mc loops below use.
    halfCount = totalLes / 2;
    std::weak_ptr<Index> weak = Weak();

    btnLes.clear();
    for (int i = 0; i < 14; ++i) {
        rt::ClipPtr btn = Need("btn" + std::to_string(i));
        // The handler learns which button was clicked from the event, and OnLesson then reads the
        // number out of that button's name.
        btn->addListener(rt::events::kClick, [weak](rt::Event& e) {
            auto self = weak.lock();
            if (self && e.currentTargetClip()) {
                self->OnLesson(*e.currentTargetClip());
            }
        });
        btnLes.push_back(std::move(btn));
    }

    btnPages.clear();
    for (int i = 0; i < 2; ++i) {
        rt::ClipPtr btn = Need("btnPage" + std::to_string(i));
        // The page labels read "8-1" and "8-2": the instance names count from 0, the labels from
        // 1.
        Need(btn, "txt")->setText(std::to_string(crtVolume) + "-" + std::to_string(i + 1));
        btn->addListener(rt::events::kClick, [weak](rt::Event& e) {
            auto self = weak.lock();
            if (self && e.currentTargetClip()) {
                self->OnPage(*e.currentTargetClip());
            }
        });
        btnPages.push_back(std::move(btn));
    }

    mcs.clear();
    for (int i = 0; i < 14; ++i) {
        rt::ClipPtr mc = Need("mc" + std::to_string(i));
        mc->setVisible(i < halfCount);
        mcs.push_back(std::move(mc));
    }

    Need("btnExit")->addListener(rt::events::kClick, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            self->runtime()->requestQuit();
        }
    });

    if (!v1_) {
        rt::ClipPtr intro2 = Need("mcIntro2");
        // The handler sits on a button inside the panel, so a strong pointer here would make the
        // panel own itself.
        std::weak_ptr<rt::Clip> weakIntro = intro2;
        Need(intro2, "btn")->addListener(rt::events::kClick, [weakIntro](rt::Event&) {
            if (auto panel = weakIntro.lock()) {
                panel->setVisible(false);
            }
        });
        Need(Need(Need(intro2, "mcCloud"), "mc"), "txt")->setText(std::to_string(crtVolume));
    }
}

void Index::InitEvent() {
    std::weak_ptr<Index> weak = Weak();
    addListener(Korvane::CustomEvent::ReturnToHome, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            self->UnloadMenu();
            self->SetLogo(false);
        }
    });
    addListener(Korvane::CustomEvent::ShowLogo, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            self->SetLogo(true);
        }
    });
    addListener(Korvane::CustomEvent::HideLogo, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            self->SetLogo(false);
        }
    });
}

// Both panels must exist in either variant, because each is looked up before the choice. The v1
// panel hides itself after v1IntroMs; the other one stays until its own button is clicked.
void Index::PlayAnime() {
    rt::ClipPtr intro1 = Need("mcIntro1");
    rt::ClipPtr intro2 = Need("mcIntro2");
    if (!v1_) {
        intro1->setVisible(false);
        intro2->setVisible(true);
        return;
    }
    intro1->setVisible(true);
    intro2->setVisible(false);
    std::weak_ptr<rt::Clip> weakIntro = intro1;
    runtime()->setTimeout(v1IntroMs, [weakIntro] {
        if (auto clip = weakIntro.lock()) {
            clip->setVisible(false);
        }
    });
}

void Index::OnPage(const rt::Clip& btn) {
    const auto page = NumberAfter(btn.name(), 7);  // after "btnPage"
    if (!page) {
        return;
    }
    crtPage = *page;
    if (rt::ClipPtr art = childByName("mcMenu")) {
        // Page 0 gives frame 8, the frame ConfigMenu chose, and page 1 gives 1 * 8 * 10 + 8 = 88.
        art->gotoAndStop(crtPage * crtVolume * 10 + crtVolume);
    }
    // PlayDJ builds its path from mainDir and steps up out of the lesson folder with "../", so
    // lesson 1 serves for either page.
    common->mainDir = lesDir + "1/";
    common->PlayDJ();
    for (std::size_t i = 0; i < mcs.size(); ++i) {
        mcs[i]->setVisible(static_cast<int>(i) < halfCount);
    }
}

void Index::OnLesson(const rt::Clip& btn) {
    const auto index = NumberAfter(btn.name(), 3);  // after "btn"
    if (!index) {
        return;
    }
    // Buttons count from 0 and lessons from 1: btn3 on page 1 is 3 + 14 * 1 + 1 = lesson 18, and
    // btn13 there is lesson 28.
    const int n = *index + halfCount * crtPage + 1;
    if (n > totalLes) {
        return;
    }
    LoadMenu(n);
}

// Lesson 5 loads "caidan" plus the module extension from "Volume8/lession5/". The loader is kept
// in ldMenu so that UnloadMenu can release it.
void Index::LoadMenu(int index) {
    const std::string folder = lesDir + std::to_string(index) + "/";
    std::weak_ptr<Index> weak = Weak();
    ldMenu = common->LoadSwf(folder + "caidan" + std::string(rt::kModuleExtension),
                             childByName("lesContainer"),
                             [weak](const std::shared_ptr<rt::Loader>&, const rt::ClipPtr& root) {
                                 auto self = weak.lock();
                                 // A null root means the module did not load; the logo then stays
                                 // as it was.
                                 if (!self || !root) {
                                     return;
                                 }
                                 auto menu = std::make_shared<Korvane::MenuBase>(self->common);
                                 menu->InitGame(root->childByName("container"));
                                 self->SetLogo(true);
                             });
    common->mainDir = folder;
}

// PlayDJ must come last, because UnloadSwf stops the narration channel and would cut the sound
// off. A null loader or container is accepted by the calls made here.
void Index::UnloadMenu() {
    common->UnloadSwf(ldMenu);
    common->ClearMcChildren(childByName("lesContainer"));
    common->PlayDJ();
}

// The logo is optional: unlike the clips fetched through Need, its absence is passed over.
void Index::SetLogo(bool flag) {
    if (rt::ClipPtr logo = childByName("mcLogo")) {
        logo->setVisible(flag);
    }
}

}  // namespace Codes
