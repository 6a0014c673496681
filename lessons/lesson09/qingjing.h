#pragma once

#include "Korvane/Screen.h"

namespace lessons::lesson09 {

// The scene is the screen root's own timeline (frames 2 to 654): frame scripts stop it at
// frame 1 and at frame 654, and btn0 plays it from frame 2, also while it runs.
class qingjing : public Korvane::Screen {
  public:
    qingjing();

    static constexpr int kLastFrame = 654;

  private:
    void OnConstruct() override;
    void InitGame() override;
};

}  // namespace lessons::lesson09
