#pragma once

#include "Korvane/Games/Drag_FillNum.h"
#include "Korvane/Screen.h"
#include "runtime/clip.h"

namespace lessons::lesson12 {

// Two sentences filled with the tiles 5, 7, 9, 12 and 13. A wrong check shows try-again at
// once; a right one plays the reward clip `mc` from frame 2, and the praise comes when `mc`
// reaches its last frame. Restart sends the tiles home and stops `mc` on frame 1, which also
// cancels a praise still to come.
class tanmi1 : public Korvane::Screen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Check() override;

    Korvane::Games::Drag_FillNum game;
    rt::ClipPtr mc;
};

}  // namespace lessons::lesson12
