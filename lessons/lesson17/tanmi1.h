#pragma once

#include <vector>

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson17 {

// Counting on by tens: button btn<k> shows the first kShown[k] of the clips mc0..mc4 and hides
// the others, whatever was shown before. It starts, and restarts, with nothing shown.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

    static constexpr int kShown[] = {1, 2, 3, 5};

  private:
    void InitGame() override;
    void Restart() override;
    void Reveal(rt::Clip& btn);
    void Show(int count);

    std::vector<rt::ClipPtr> btns;
    std::vector<rt::ClipPtr> mcs;
};

}  // namespace lessons::lesson17
