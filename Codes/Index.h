#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Korvane/Common.h"
#include "runtime/clip.h"
#include "runtime/loader.h"

namespace Codes {

// The shell's document class: full screen, the lesson picker (28 lessons on two pages of 14),
// the opening panel, the logo, quit, and one lesson menu at a time.
class Index : public rt::Clip {
  public:
    static constexpr bool isV1 = false;

    // `v1` selects the opening variant; the product runs with isV1.
    explicit Index(bool v1 = isV1);

    void constructed() override;

  private:
    static constexpr int crtVolume = 8;
    static constexpr int totalLes = 28;
    static constexpr double v1IntroMs = 1000;

    void init();
    void ConfigPath();
    void ConfigMenu();
    void InitUI();
    void InitEvent();
    void PlayAnime();
    void LoadMenu(int index);
    void UnloadMenu();
    void SetLogo(bool flag);
    void OnPage(const rt::Clip& btn);
    void OnLesson(const rt::Clip& btn);
    rt::ClipPtr Need(const rt::ClipPtr& in, const std::string& name) const;
    rt::ClipPtr Need(const std::string& name) { return Need(shared_from_this(), name); }
    std::weak_ptr<Index> Weak();

    const bool v1_;
    std::string lesDir;
    std::vector<rt::ClipPtr> btnLes;
    std::vector<rt::ClipPtr> btnPages;
    std::shared_ptr<rt::Loader> ldMenu;
    int crtPage = 0;
    std::vector<rt::ClipPtr> mcs;
    int halfCount = 0;
    std::shared_ptr<Korvane::Common> common;
    rt::ListenerId addedListener_ = 0;
};

}  // namespace Codes
