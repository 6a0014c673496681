#pragma once

#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson02 {

// Four pictures: button btn<k> shows frame k + 2 of `mc` and plays step sound k + 1. There is
// no restart: `mc` shows frame 1 again only on a fresh visit.
class qingjing : public RevealScreen {
  public:
    qingjing();

  private:
    void InitGame() override;
    void Reveal(rt::Clip& btn);

    std::vector<rt::ClipPtr> btns;
    rt::ClipPtr mc;
};

}  // namespace lessons::lesson02
