#pragma once

#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson14 {

// Three reveals: button btn<i> replays clip mc<i> from frame 2 with step sound i + 1. The
// reveals add up; Restart puts every clip back on frame 1 and ends in silence.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Reveal(rt::Clip& btn);

    std::vector<rt::ClipPtr> btns;
    std::vector<rt::ClipPtr> mcs;
};

}  // namespace lessons::lesson14
