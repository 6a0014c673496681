#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson07 {

// Six missing parts of wholes. Its row is in lesson07.cpp.
class game6 : public NumberDragScreen {
  public:
    game6();
};

}  // namespace lessons::lesson07
