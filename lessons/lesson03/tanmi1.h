#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson03 {

// One silent reveal: btn0 shows frame 2 of `mc`. The placed btnIntro is left unwired.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Reveal(rt::Clip& btn);

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson03
