#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson08 {

// Nine and a number made into ten and the rest: btn0 shows frame 2 of `mc` and stops there;
// Restart (also run at the start) shows frame 1. No sound of its own.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Reveal(rt::Clip& btn);

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson08
