#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson05 {

// One reveal: btn0 shows frame 2 of `mc` and plays step sound 1, again at every press.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Reveal(rt::Clip& btn);

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson05
