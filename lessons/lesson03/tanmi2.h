#pragma once

#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson03 {

// Four animations btn0-btn3, each replayed from frame 2 by a click on itself.
class tanmi2 : public RevealScreen {
  public:
    tanmi2();

  private:
    void InitGame() override;
    void Restart() override;
    void Replay(rt::Clip& btn);

    std::vector<rt::ClipPtr> btns;
};

}  // namespace lessons::lesson03
