#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Korvane/Common.h"
#include "runtime/clip.h"

namespace Korvane {

// Base of every screen class (a screen class is the root clip of its module) and of the lesson
// menu controller: section label, title and instruction narration, the six standard buttons,
// the verdict hand-over and the way back to the lesson menu.
class Base : public rt::Clip {
  public:
    Base() = default;
    // For objects that are never placed by a module (the lesson menu controller).
    explicit Base(std::shared_ptr<Common> service);

    // Takes the run's Common once the runtime has built the clip.
    void constructed() override;

    std::string crtLes;
    std::shared_ptr<Common> common;

    void PlayIntro(bool isPlay, std::string lb = "");
    void PlayDJ();
    void BackToMenu();
    void ShowCheer(bool isCheer);
    void PlayTitle(bool isPlay, std::string lb = "");
    // Click handler by the button's instance name: btnIntro, btnReturn, btnRestart, btnCheck,
    // btnNext, btnPrev. Any other name (or no button) throws std::invalid_argument.
    void AddBtnEvent(const rt::ClipPtr& btn, std::function<void()> fun = {}, std::string url = "");

    // The label a section title is named by: TanMi1/TanMi2 -> TanMi, Game1..Game10 -> Game.
    static std::string TitleGroupLabel(const std::string& label);
    static std::string LowerCase(std::string text);

  protected:
    // `common`, taken from the runtime when the clip got none at construction.
    Common& Service();
    // The name this screen goes by in trace lines: its class, else its symbol, else crtLes.
    std::string ScreenName() const;
    void Trace(const std::string& line);
    // A placed clip of `in`; throws MissingClip when `in` is gone or lacks it, which stops
    // set-up at that step.
    static rt::ClipPtr Need(const rt::ClipPtr& in, std::string_view name);
};

}  // namespace Korvane
