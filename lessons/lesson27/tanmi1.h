#pragma once

#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson27 {

// Toggle reveal: btn<k> switches mc<k> between frame 1 and frame 2; no sound. Restart puts
// both clips back on frame 1.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Toggle(rt::Clip& btn);

    std::vector<rt::ClipPtr> btns;
    std::vector<rt::ClipPtr> mcs;
};

}  // namespace lessons::lesson27
