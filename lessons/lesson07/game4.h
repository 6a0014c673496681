#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson07 {

// Six sum cards onto their wholes. Its row is in lesson07.cpp.
class game4 : public PlaceScreen {
  public:
    game4();
};

}  // namespace lessons::lesson07
