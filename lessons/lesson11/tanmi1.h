#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson11 {

// Two stages of one subtraction in the clip `mc`: btn0 shows frame 2, btn1 frame 3, in any
// order; Restart shows frame 1. No sound of its own.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Reveal(rt::Clip& btn);

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson11
