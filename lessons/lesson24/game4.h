#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson24 {

// Four pictures counted, every tile used. Its row is in lesson24.cpp.
class game4 : public NumberDragScreen {
  public:
    game4();
};

}  // namespace lessons::lesson24
