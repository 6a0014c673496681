#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson25 {

// Two pictures, each switched between its two states by its own button: btn<i> sends mc<i>
// from frame 1 to frame 2, and from any other frame back to frame 1. No sound, no verdict.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Toggle(rt::Clip& btn);

    std::vector<rt::ClipPtr> mcs;
};

}  // namespace lessons::lesson25
