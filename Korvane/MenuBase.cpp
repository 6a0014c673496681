/*
 * Wires a lesson menu and swaps screen modules in and out of the clip named host. InitGame must
 * come first: it stores weak references to the container and its parent, the menu root, which
 * later steps lock again. Section clicks and LoadSwf events both end in Load, whose completion
 * callback replaces what host shows; the return event undoes this and hides the container. Logo
 * changes go out as events on the menu root.
 */
#include "Korvane/MenuBase.h"

#include "Korvane/CustomEvent.h"
#include "Korvane/MissingClip.h"
#include "Korvane/MsgEvent.h"
#include "runtime/runtime.h"

namespace Korvane {

MenuBase::MenuBase(std::shared_ptr<Common> service) : Base(std::move(service)) {}

// Needs a shared_ptr to own the controller already, so it cannot be used from the constructor.
std::shared_ptr<MenuBase> MenuBase::Self() {
    return std::static_pointer_cast<MenuBase>(shared_from_this());
}

void MenuBase::InitGame(const rt::ClipPtr& _container) {
    container = _container;
    crtLes = Common::lbCaidan;
    try {
        if (!_container || !_container->parent()) {
            throw MissingClip("container");
        }
        // The section buttons and btnBack are looked up in the container's parent, not in the
        // container.
        menuRoot_ = _container->parent()->weak_from_this();
        InitUI();
        InitEvents();
    } catch (const MissingClip& missing) {
        // Steps done before the throw stay: with a3 absent, a1 and a2 are already wired, but
        // InitEvents and the intro are skipped.
        Service().runtime().fault("caidan: missing clip " + missing.clip());
        return;
    }
    PlayIntro(true);
}

void MenuBase::InitUI() {
    paths = {"qingjing", "tanmi1", "game1", "baobao"};
    rt::ClipPtr root = menuRoot_.lock();
    btns.clear();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        rt::ClipPtr btn = Need(root, "a" + std::to_string(i + 1));
        btn->fields().set("path", paths[i]);
        // Stored as int because OnSection reads it back with get<int>.
        btn->fields().set("index", static_cast<int>(i));
        // The handler holds the controller: the menu's handlers are what keep it alive.
        btn->addListener(rt::events::kClick, [menu = Self()](rt::Event& e) {
            if (rt::Clip* clicked = e.currentTargetClip()) {
                menu->OnSection(*clicked);
            }
        });
        btns.push_back(btn);
    }
    container.lock()->setVisible(false);
}

void MenuBase::InitEvents() {
    rt::ClipPtr root = menuRoot_.lock();
    root->addListener(CustomEvent::ReturnToIndexEvent,
                      [menu = Self()](rt::Event&) { menu->OnReturn(); });
    root->addListener(CustomEvent::LoadSwf, [menu = Self()](rt::Event& e) { menu->OnLoadSwf(e); });
    // Held weakly, since a strong pointer in a handler on the root's own child would make the root
    // keep itself alive.
    std::weak_ptr<rt::Clip> weakRoot = root;
    Need(root, "btnBack")->addListener(rt::events::kClick, [weakRoot](rt::Event&) {
        if (auto r = weakRoot.lock()) {
            rt::Event home(CustomEvent::ReturnToHome, true);
            r->dispatch(home);
        }
    });
    Need(root, "mubiao")->addListener(rt::events::kClick, [menu = Self()](rt::Event&) {
        menu->Service().PlayMuBiao(true);
    });
}

void MenuBase::OnSection(rt::Clip& btn) {
    const std::string* path = btn.fields().get<std::string>("path");
    const int* index = btn.fields().get<int>("index");
    if (!path || !index) {
        return;
    }
    // For a2 this gives mainDir followed by tanmi1; Load appends the module extension.
    const std::string url = Service().mainDir + *path;
    Service().runtime().trace(url);
    Load(url);
    // Sections 0 and 1 (qingjing, tanmi1) show the logo; game1 and baobao hide it.
    ShowLogo(*index == 0 || *index == 1);
}

void MenuBase::Load(const std::string& url) {
    rt::ClipPtr box = container.lock();
    rt::ClipPtr host = box ? box->childByName("host") : nullptr;
    if (!host) {
        Service().runtime().fault("caidan: missing clip host");
        return;
    }
    // Weak, so that a load in progress does not prolong the controller's life; the callback gives
    // up if the menu has gone.
    std::weak_ptr<MenuBase> weak = Self();
    auto ld = Service().LoadSwf(
        url + std::string(rt::kModuleExtension), host,
        [weak, url](const std::shared_ptr<rt::Loader>& loader, const rt::ClipPtr& root) {
            auto menu = weak.lock();
            if (!menu || !root) {
                return;
            }
            // Without a class the screen shows and nothing on it answers, not even Return.
            if (const rt::SymbolData* symbol = root->symbol();
                symbol && symbol->className.empty()) {
                menu->Service().runtime().fault("screen module " + url +
                                                std::string(rt::kModuleExtension) +
                                                ": its root names no class");
            }
            // Finished loads leave the list, so OnReturn cancels only those still under way.
            std::erase(menu->pending_, loader);
            rt::ClipPtr shownBox = menu->container.lock();
            rt::ClipPtr screens = shownBox ? shownBox->childByName("host") : nullptr;
            if (!screens) {
                return;
            }
            menu->shownLoader_ = loader;
            shownBox->setVisible(true);
            // The screen being replaced is disposed of: nothing it runs may outlive its visit.
            // Loaders still loading are left to complete in turn.
            rt::Runtime& runtime = menu->Service().runtime();
            // Walks a copy of the child list, so stopping a clip that alters host's children
            // cannot upset the loop.
            for (const rt::ClipPtr& child : std::vector<rt::ClipPtr>(screens->children())) {
                if (!dynamic_cast<rt::Loader*>(child.get())) {
                    runtime.stopTree(*child);
                }
            }
            screens->removeChildren();
            screens->addChild(root);
        });
    pending_.push_back(std::move(ld));
}

void MenuBase::OnLoadSwf(rt::Event& e) {
    auto* msg = dynamic_cast<MsgEvent*>(&e);
    if (!msg) {
        return;
    }
    const std::string url = msg->param().url;
    Service().runtime().stopAllSounds();
    Load(Service().mainDir + url);
    ShowLogo(false);
    // A substring match: tanmi1 sends HideLogo and then ShowLogo, game1 sends HideLogo alone.
    if (url.find("tanmi1") != std::string::npos) {
        ShowLogo(true);
    }
}

void MenuBase::OnReturn() {
    Common& service = Service();
    service.UnloadSwf(shownLoader_);
    // A screen load still pending is cancelled: the child is back at the menu and stays there
    // (its completion would otherwise show the container again with that screen).
    for (const std::shared_ptr<rt::Loader>& loader : pending_) {
        // pending_ still owns each loader here, so removing it from its parent cannot destroy it
        // mid-loop; the list is cleared afterwards.
        loader->unload();
        if (rt::Clip* parent = loader->parent()) {
            parent->removeChild(*loader);
        }
    }
    pending_.clear();
    service.runtime().stopAllSounds();
    PlayDJ();
    if (rt::ClipPtr box = container.lock()) {
        box->setVisible(false);
    }
    ShowLogo(true);
}

void MenuBase::ShowLogo(bool flag) {
    if (rt::ClipPtr root = menuRoot_.lock()) {
        rt::Event e(flag ? CustomEvent::ShowLogo : CustomEvent::HideLogo, true);
        root->dispatch(e);
    }
}

}  // namespace Korvane
