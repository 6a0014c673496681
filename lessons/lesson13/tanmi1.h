#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson13 {

// 9 + 4 in three narrated steps: btnT0 shows the nine and the four (btn0, btn1), btnT1 moves
// one of the four into the ten (btn1 gives way to btn2), btnT2 plays the equation. Steps may
// come in any order; each applies only its own changes. Restart hides everything again and
// ends in silence.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Step0(rt::Clip& btn);
    void Step1(rt::Clip& btn);
    void Step2(rt::Clip& btn);
    void HideEquation();

    rt::ClipPtr btn0;
    rt::ClipPtr btn1;
    rt::ClipPtr btn2;
    rt::ClipPtr equation;
};

}  // namespace lessons::lesson13
