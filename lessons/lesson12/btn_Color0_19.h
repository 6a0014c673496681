#pragma once

#include "Korvane/GateLook.h"

namespace lessons::lesson12 {

// The pressable gate button of game4: it rests on its first frame; its child `bg` shows
// frame 2 while the pointer is held down on it and frame 1 again on release (or when the
// pointer leaves it, so that a press released elsewhere does not leave it lit). Once clicked
// it shows its open look, as every colour gate does.
class btn_Color0_19 : public Korvane::GateLook {
  public:
    void constructed() override;

  private:
    void Light(bool down);
};

}  // namespace lessons::lesson12
