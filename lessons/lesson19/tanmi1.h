#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson19 {

// One clip replay: btn plays mc from frame 2, again from frame 2 at each press; Restart puts
// mc back on frame 1.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Play(rt::Clip& btn);

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson19
