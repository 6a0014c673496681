#pragma once

#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson04 {

// Four topics of the calendar: btnT<k> shows topic panel mc<k> (frame 2), puts the others back
// to frame 1 and plays step sound k + 1.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void ShowTopic(rt::Clip& btn);

    std::vector<rt::ClipPtr> btnTs;
    std::vector<rt::ClipPtr> mcs;
};

}  // namespace lessons::lesson04
