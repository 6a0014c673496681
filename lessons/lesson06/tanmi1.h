#pragma once

#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson06 {

// Three comparisons: button btn<k> plays clip mc<k> from frame 2, silently; the reveals add up.
// Restart puts every clip back on frame 1 and leaves the sound alone.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Replay(rt::Clip& btn);

    std::vector<rt::ClipPtr> btns;
    std::vector<rt::ClipPtr> mcs;
};

}  // namespace lessons::lesson06
