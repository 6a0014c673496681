#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson24 {

// Sixteen plates counted with copies of the digits 0 to 9. Its row is in lesson24.cpp.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

}  // namespace lessons::lesson24
