#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson28 {

// Frame-label reveal: btn<i> plays `mc` from its label "lb_<i>", at once, even while another
// part still plays; where a part ends is up to `mc`. Restart stops `mc` on frame 1 and leaves
// the narration alone.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Reveal(rt::Clip& btn);

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson28
