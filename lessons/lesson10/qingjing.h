#pragma once

#include "Korvane/Screen.h"

namespace lessons::lesson10 {

// The scene: art only; the screen plays its title and wires intro and return. Its row is in
// lesson10.cpp.
class qingjing : public Korvane::Screen {
  public:
    qingjing();
};

}  // namespace lessons::lesson10
