#pragma once

#include "lessons/lessonkit/RevealScreen.h"
#include "runtime/clip.h"

namespace lessons::lesson20 {

// The equation under four groups of three: hidden at the start and by Restart, shown by btn0.
class tanmi1 : public RevealScreen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    void Show(rt::Clip& btn);

    rt::ClipPtr equation;
};

}  // namespace lessons::lesson20
