#pragma once

#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson26 {

// Frame reveal: button btn<k> shows frame k + 2 of `mc` and stops there; no sound. Restart
// shows frame 1 again.
class qingjing : public RevealScreen {
  public:
    qingjing();

  private:
    void InitGame() override;
    void Restart() override;
    void Reveal(rt::Clip& btn);

    std::vector<rt::ClipPtr> btns;
    rt::ClipPtr mc;
};

}  // namespace lessons::lesson26
