#pragma once

#include "lessons/lessonkit/FreeDragScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson01 {

// Twenty-six free shapes, and two views of the clip `mc`: btnA0 opens and closes frame 2,
// btnA1 frame 3. Restart puts the shapes home, unturned, and `mc` back on frame 1.
class tanmi1 : public FreeDragScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Toggle(int frame);

    rt::ClipPtr mc;
};

}  // namespace lessons::lesson01
