#pragma once

#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson21 {

// Three topics: btnT<k> shows text mc<k> alone and frame k + 2 of the picture `mc`. Restart
// hides every text and shows frame 1 again.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void ShowTopic(rt::Clip& btn);

    std::vector<rt::ClipPtr> texts;
    rt::ClipPtr mc;
};

}  // namespace lessons::lesson21
