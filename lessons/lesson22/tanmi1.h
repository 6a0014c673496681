#pragma once

#include "Korvane/Games/Drag_Free_NoCopy_CountAreaV2.h"
#include "Korvane/Screen.h"

namespace lessons::lesson22 {

// Nine pieces into three groups, judged by the count mechanic's stored key.
class tanmi1 : public Korvane::Screen {
  public:
    tanmi1();

  private:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

    Korvane::Games::Drag_Free_NoCopy_CountAreaV2 game;
};

}  // namespace lessons::lesson22
