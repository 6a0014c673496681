#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons {

// The clip replay: button <buttons>k plays clip <clips>k from frame 2, and the reveals add up.
// With a step sound, each press also plays step sound k + 1 of the screen's label. Restart puts
// every clip back on frame 1; with step sounds it also ends the narration, the click sound of
// the restart button included.
class ReplayScreen : public RevealScreen {
  public:
    struct Replay {
        std::string buttons = "btn";
        std::string clips = "mc";
        std::size_t count = 3;
        bool stepSound = false;
    };

    ReplayScreen(Setup setup, Replay config);

  protected:
    void InitGame() override;
    void Restart() override;

  private:
    void Play(rt::Clip& btn);

    Replay config_;
    std::vector<rt::ClipPtr> clips_;
};

}  // namespace lessons
