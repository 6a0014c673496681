#pragma once

#include "Korvane/Screen.h"
#include "runtime/clip.h"

namespace lessons::lesson14 {

// The scene: the clip `mc` runs by itself; Restart plays it again from frame 1.
class qingjing : public Korvane::Screen {
  public:
    qingjing();

  private:
    void InitGame() override;
    void Restart() override;

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson14
