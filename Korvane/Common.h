#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"
#include "runtime/sound.h"

namespace Korvane {

// The one service object of a run: section labels, the lesson and volume folders, the
// narration channel, module loading, praise and try-again feedback, and clip helpers.
// The instance is kept per runtime (a run is one runtime), so each runtime gets its own.
class Common : public std::enable_shared_from_this<Common> {
  public:
    // Called when a load completes, with the loader and the module's root (null when the
    // module could not be loaded).
    using LoadCallback =
        std::function<void(const std::shared_ptr<rt::Loader>& loader, const rt::ClipPtr& root)>;

    // Section labels.
    static inline const std::string lbBaobao = "Baobao";
    static inline const std::string lbCaidan = "Caidan";
    static inline const std::string lbGame = "Game";
    static inline const std::string lbGame1 = "Game1";
    static inline const std::string lbGame2 = "Game2";
    static inline const std::string lbGame3 = "Game3";
    static inline const std::string lbGame4 = "Game4";
    static inline const std::string lbGame5 = "Game5";
    static inline const std::string lbGame6 = "Game6";
    static inline const std::string lbGame7 = "Game7";
    static inline const std::string lbGame8 = "Game8";
    static inline const std::string lbGame9 = "Game9";
    static inline const std::string lbGame10 = "Game10";
    static inline const std::string lbQingjing = "Qingjing";
    static inline const std::string lbTanMi1 = "TanMi1";
    static inline const std::string lbTanMi2 = "TanMi2";
    static inline const std::string lbTanMi = "TanMi";

    // Refuses a second instance on the same runtime (std::logic_error).
    explicit Common(rt::Runtime& runtime);
    Common(const Common&) = delete;
    Common& operator=(const Common&) = delete;

    // The runtime's instance, created (and its feedback paths built) on the first call.
    static std::shared_ptr<Common> getInstance(rt::Runtime& runtime);

    rt::Runtime& runtime() const { return *runtime_; }

    // The lesson folder (Volume8/lession5/) and the volume folder (Volume8/).
    std::string mainDir;
    std::string contentDir;

    void ShowCheer(bool isCheer, const rt::ClipPtr& container, const rt::ClipPtr& btn);
    std::shared_ptr<rt::Sound> InitSound(const std::string& url);
    void PlayTitle(bool isPlay, const std::string& nameStr = "");
    void PlayIntro(bool isPlay, const std::string& nameStr = "");
    void PlayMuBiao(bool isPlay);
    void PlayDJ();
    void PlayGameSd(bool isPlay, const std::string& gameType = "", int sdIndex = 0);
    void SetMcEnable(const rt::ClipPtr& mc, bool isEnable);
    void SetTop(const rt::ClipPtr& mc);
    void ClearMcChildren(const rt::ClipPtr& mc);
    rt::ClipPtr CopyItem(const rt::ClipPtr& mc, const std::string& name,
                         const rt::ClipPtr& container);
    void SetMcsFrame(const std::vector<rt::ClipPtr>& btns, int frame);
    void ResetBtnPos(const std::vector<rt::ClipPtr>& btns);
    std::shared_ptr<rt::Loader> LoadSwf(const std::string& url, const rt::ClipPtr& container,
                                        LoadCallback completeFun = {});
    void UnloadSwf(const std::shared_ptr<rt::Loader>& ld);
    void Back(const rt::ClipPtr& mc);
    void LoadGameOrTanmi(const std::string& str, const rt::ClipPtr& mc);

    // The narration channel (the last sound Common started), or null.
    const std::shared_ptr<rt::SoundChannel>& narration() const { return channel; }

  private:
    static inline const std::string duiDir = "../Shared/Swfs/";
    static inline const std::string cuoDir = "../Shared/Swfs/";
    static inline const std::string sdSharedDir = "../Shared/Sounds/";
    static inline const std::string sdIntroDir = "Sounds/";
    static constexpr int duiCount = 4;
    static constexpr int cuoCount = 2;

    void InitCheerOrFail();
    void loadCheerOrFail(bool isCheer, const rt::ClipPtr& container, const rt::ClipPtr& btn);
    static void StopChannel(const std::shared_ptr<rt::SoundChannel>& ch);
    void PlaySd(bool isPlay, const std::string& sdDir = "", const std::string& nameStr = "",
                const std::string& sdType = "");
    // A new instance of mc's library class; null for a clip made in code.
    static rt::ClipPtr GetItemClass(const rt::Clip& mc);
    void trace(const std::string& line) const;

    rt::Runtime* runtime_;
    std::vector<std::string> duiNames;
    std::vector<std::string> cuoNames;
    std::shared_ptr<rt::SoundChannel> channel;
};

}  // namespace Korvane
