#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson16 {

// One reveal: btn0 shows frame 2 of `mc` with step sound 1. Restart puts `mc` back on frame 1
// and ends in silence.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Reveal(rt::Clip& btn);

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson16
