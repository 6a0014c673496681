#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson10 {

// The three stages of one subtraction in the clip `mc`: btn0 plays it from frame 2, btn1 shows
// "lb_1" once it has been started, btn2 shows "lb_2" once it has reached frame 31.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

    static constexpr int kSecondStageFrame = 31;

  private:
    void InitGame() override;
    void Restart() override;
    void Play(rt::Clip& btn);
    void ShowStage1(rt::Clip& btn);
    void ShowStage2(rt::Clip& btn);

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson10
