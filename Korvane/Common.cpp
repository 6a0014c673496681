/*
 * Serves one runtime with narration, module loading, answer feedback and small clip helpers.
 * Narration runs through PlaySd on one shared channel, so a new sound ends the one before, and its
 * paths start from mainDir, which must name the current lesson folder first. Modules come in
 * through LoadSwf, which reports back once by callback; the feedback animation uses it too and
 * removes itself at its last frame. Navigation is only announced, as bubbling events for a parent
 * clip to act on.
 */
#include "Korvane/Common.h"

#include <stdexcept>

#include "Korvane/CustomEvent.h"
#include "Korvane/MsgEvent.h"

namespace Korvane {

Common::Common(rt::Runtime& runtime) : runtime_(&runtime) {
    // The check looks at the registered service, so getInstance has to construct the object before
    // it calls setService.
    if (runtime.service<Common>()) {
        throw std::logic_error("can only be instantiated once");
    }
}

std::shared_ptr<Common> Common::getInstance(rt::Runtime& runtime) {
    if (auto existing = runtime.service<Common>()) {
        return existing;
    }
    auto created = std::make_shared<Common>(runtime);
    runtime.setService(created);
    created->InitCheerOrFail();
    return created;
}

void Common::trace(const std::string& line) const {
    runtime_->trace(line);
}

// Fills the lists with "../Shared/Swfs/dui1" to "dui4" and "cuo1" to "cuo2", each with the module
// extension. Clearing first keeps a repeated call from doubling them.
void Common::InitCheerOrFail() {
    const std::string ext(rt::kModuleExtension);
    duiNames.clear();
    cuoNames.clear();
    for (int k = 1; k <= duiCount; ++k) {
        duiNames.push_back(duiDir + "dui" + std::to_string(k) + ext);
    }
    for (int k = 1; k <= cuoCount; ++k) {
        cuoNames.push_back(cuoDir + "cuo" + std::to_string(k) + ext);
    }
}

void Common::ShowCheer(bool isCheer, const rt::ClipPtr& container, const rt::ClipPtr& btn) {
    loadCheerOrFail(isCheer, container, btn);
}

void Common::loadCheerOrFail(bool isCheer, const rt::ClipPtr& container, const rt::ClipPtr& btn) {
    // The button is locked before loading starts, so a second click cannot stack another animation
    // on the first.
    SetMcEnable(btn, false);
    const auto& names = isCheer ? duiNames : cuoNames;
    if (names.empty()) {
        return;
    }
    // Scales the random number to an index: 0.6 with four names gives 2.4, cut to 2, which is
    // dui3.
    auto index = static_cast<std::size_t>(runtime_->random() * static_cast<double>(names.size()));
    if (index >= names.size()) {  // a source that returns 1.0 must not read past the end
        index = names.size() - 1;
    }
    std::string path = names[index];
    // The stored names step up from a lesson folder, but contentDir is already the level above.
    // Dropping "../" gives "Volume8/Shared/Swfs/...", the same Shared folder that the sound paths
    // reach.
    if (!contentDir.empty()) {
        if (auto at = path.find("../"); at != std::string::npos) {
            path.erase(at, 3);
        }
    }

    // The screen may be closed while the module loads or plays, so the callbacks hold weak
    // pointers and check them at the time of use.
    std::weak_ptr<Common> self = weak_from_this();
    std::weak_ptr<rt::Clip> weakContainer = container;
    std::weak_ptr<rt::Clip> weakBtn = btn;
    LoadSwf(contentDir + path, container,
            [self, weakContainer, weakBtn](const std::shared_ptr<rt::Loader>& ld,
                                           const rt::ClipPtr& root) {
                if (!root) {
                    return;
                }
                // The handler needs its own listener id, which exists only after addListener
                // returns, so both sides share this box. The raw rootClip pointer is usable
                // because the listener sits on that very clip.
                auto watcher = std::make_shared<rt::ListenerId>(0);
                rt::Clip* rootClip = root.get();
                std::weak_ptr<rt::Loader> weakLoader = ld;
                *watcher = root->addListener(
                    rt::events::kEnterFrame,
                    [self, weakLoader, weakContainer, weakBtn, watcher, rootClip](rt::Event&) {
                        // Waits for the last frame; a module with a single frame ends on the first
                        // enterFrame event.
                        if (rootClip->currentFrame() != rootClip->totalFrames()) {
                            return;
                        }
                        rootClip->removeListener(*watcher);
                        auto loader = weakLoader.lock();
                        // The container may have dropped the loader already, for example through
                        // ClearMcChildren, so it is removed only if still a child. It leaves the
                        // display list before it is unloaded.
                        if (auto c = weakContainer.lock(); c && loader && c->isChild(*loader)) {
                            c->removeChild(*loader);
                        }
                        if (loader) {
                            loader->unload();
                        }
                        if (auto common = self.lock()) {
                            common->SetMcEnable(weakBtn.lock(), true);
                        }
                    });
            });
}

std::shared_ptr<rt::Sound> Common::InitSound(const std::string& url) {
    // Narration belongs to no module: only a stop of the channel or of all sounds ends it.
    return runtime_->loadSound(url, nullptr);
}

void Common::StopChannel(const std::shared_ptr<rt::SoundChannel>& ch) {
    if (ch) {
        ch->stop();
    }
}

void Common::PlaySd(bool isPlay, const std::string& sdDir, const std::string& nameStr,
                    const std::string& sdType) {
    // Stopping comes before the tests, which makes a call with isPlay false the way to silence
    // narration.
    StopChannel(channel);
    if (!isPlay || nameStr.empty() || sdType.empty() || sdDir.empty()) {
        return;
    }
    // For lesson 5, PlayIntro with "Game3" gives "Volume8/lession5/Sounds/Game3_Intro.mp3".
    const std::string url = mainDir + sdDir + nameStr + "_" + sdType + ".mp3";
    trace(url);
    channel = InitSound(url)->play();
}

// Titles come from the volume's Shared folder, so lessons share one recording; intros come from
// the lesson's own Sounds folder.
void Common::PlayTitle(bool isPlay, const std::string& nameStr) {
    PlaySd(isPlay, sdSharedDir, nameStr, "Title");
}

void Common::PlayIntro(bool isPlay, const std::string& nameStr) {
    PlaySd(isPlay, sdIntroDir, nameStr, "Intro");
}

// Chains two sounds: the shared lead-in first, then, when it completes, the lesson's own
// "Caidan_Mubiao.mp3". If no channel is returned there is nothing to wait on and the second part
// is not started.
void Common::PlayMuBiao(bool isPlay) {
    StopChannel(channel);
    channel = InitSound(mainDir + sdSharedDir + "Sd_Mubiao.mp3")->play();
    if (!channel) {
        return;
    }
    // Common owns the channel and the channel holds this listener, so a strong pointer would form
    // a cycle.
    std::weak_ptr<Common> self = weak_from_this();
    channel->addListener(rt::events::kSoundComplete, [self, isPlay](rt::Event&) {
        if (auto common = self.lock()) {
            common->PlaySd(isPlay, sdIntroDir, lbCaidan, "Mubiao");
        }
    });
}

void Common::PlayDJ() {
    PlaySd(true, sdSharedDir, "Sd", "DJ");
}

// The index becomes part of the file name: "Game3" with 2 gives "Game3_Sd2.mp3".
void Common::PlayGameSd(bool isPlay, const std::string& gameType, int sdIndex) {
    PlaySd(isPlay, sdIntroDir, gameType, "Sd" + std::to_string(sdIndex));
}

// Both flags are needed: one covers the clip itself, the other the clips inside it. Null is traced
// rather than thrown, since a button may be gone by the time it is unlocked.
void Common::SetMcEnable(const rt::ClipPtr& mc, bool isEnable) {
    if (!mc) {
        trace("mc in setmcenable is null");
        return;
    }
    mc->setMouseEnabled(isEnable);
    mc->setMouseChildren(isEnable);
}

// Later children are drawn above earlier ones, so the last index brings the clip to the front of
// its siblings.
void Common::SetTop(const rt::ClipPtr& mc) {
    if (!mc || !mc->parent()) {
        return;
    }
    rt::Clip* parent = mc->parent();
    parent->setChildIndex(*mc, parent->numChildren() - 1);
}

void Common::ClearMcChildren(const rt::ClipPtr& mc) {
    if (mc) {
        mc->removeChildren();
    }
}

rt::ClipPtr Common::GetItemClass(const rt::Clip& mc) {
    return mc.newInstance();
}

rt::ClipPtr Common::CopyItem(const rt::ClipPtr& mc, const std::string& name,
                             const rt::ClipPtr& container) {
    if (!mc || !container) {
        trace("CopyItem: no clip to copy " + name + (container ? "" : " or no container"));
        return nullptr;
    }
    auto item = GetItemClass(*mc);
    if (!item) {
        trace("CopyItem: " + mc->name() + " has no library class");
        return nullptr;
    }
    container->addChild(item);
    item->setName(name);
    // The numbers are copied without conversion, so the copy lies over the original only if the
    // container shares the coordinate space of the original's parent.
    item->setX(mc->x());
    item->setY(mc->y());
    // addChild puts the copy on top; this moves it one step down. With five children already there
    // it goes from index 5 to 4, below the former top clip. A sole child stays at 0.
    if (int index = container->childIndex(*item); index > 0) {
        container->setChildIndex(*item, static_cast<std::size_t>(index - 1));
    }
    return item;
}

void Common::SetMcsFrame(const std::vector<rt::ClipPtr>& btns, int frame) {
    for (const auto& btn : btns) {
        if (btn) {
            btn->gotoAndStop(frame);
        }
    }
}

// Puts back positions that were stored earlier in a "pos" field of type rt::Point; a clip without
// one is left where it is.
void Common::ResetBtnPos(const std::vector<rt::ClipPtr>& btns) {
    for (const auto& btn : btns) {
        if (!btn) {
            continue;
        }
        if (const auto* pos = btn->fields().get<rt::Point>("pos")) {
            btn->setX(pos->x);
            btn->setY(pos->y);
        }
    }
}

// The returned loader is what UnloadSwf later needs. The listener is attached after load is
// called, so this relies on kComplete being sent after load returns.
std::shared_ptr<rt::Loader> Common::LoadSwf(const std::string& url, const rt::ClipPtr& container,
                                            LoadCallback completeFun) {
    trace(url);
    auto ld = std::make_shared<rt::Loader>(*runtime_);
    ld->load(url);
    if (container) {
        container->addChild(ld);
    }
    auto listener = std::make_shared<rt::ListenerId>(0);
    // A raw pointer is captured because the loader stores this handler, and a shared one would
    // keep the loader alive for good.
    rt::Loader* raw = ld.get();
    *listener = ld->addListener(
        rt::events::kComplete, [raw, listener, fun = std::move(completeFun)](rt::Event&) {
            raw->removeListener(*listener);
            if (fun) {
                // The loader is dispatching, so it is alive and owned.
                fun(std::static_pointer_cast<rt::Loader>(raw->shared_from_this()), raw->content());
            }
        });
    return ld;
}

// Narration is stopped even when there is no loader, so sound from the closing module does not run
// on.
void Common::UnloadSwf(const std::shared_ptr<rt::Loader>& ld) {
    StopChannel(channel);
    if (ld) {
        ld->unload();
    }
}

// Sent from the screen's own clip with bubbling on, so a listener on a parent receives it without
// the screen knowing who that is.
void Common::Back(const rt::ClipPtr& mc) {
    if (!mc) {
        return;
    }
    rt::Event event(CustomEvent::ReturnToIndexEvent, true);
    mc->dispatch(event);
}

// Loads nothing itself: the module name travels as the event's parameter to whichever parent
// listens for LoadSwf.
void Common::LoadGameOrTanmi(const std::string& str, const rt::ClipPtr& mc) {
    if (!mc) {
        return;
    }
    MsgEvent event(CustomEvent::LoadSwf, MsgEvent::Param{str}, true);
    mc->dispatch(event);
}

}  // namespace Korvane
